// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Running the kit without a window or audio device, for lorimell-sim and the tests:
// the same drawing and mixing code, input from a script, PresentFrame returns at once.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kit {

struct HeadlessOptions {
    std::string script;                                    // the input script's text (see tools/lorimell-sim)
    long long passLimit = -1;                              // after this many passes the window counts as closed
    std::vector<std::pair<long long, std::string>> shots;  // pass, PNG path
    std::string tracePath;                                 // sound and log events
    std::string audioPath;                                 // mixed output as WAV, 735 sample frames per pass
    std::string statsPath;                                 // "<pass> <microseconds>" per pass
    std::string memoryPath;                                // "<pass> <resident kB> <peak resident kB>" per pass
    std::string settingsPath;                              // the player's settings file; "": the defaults
};

// Call before InitPlatform. False, with a reason, when the script or an output is unusable.
bool UseHeadless(const HeadlessOptions& options, std::string* error);
// Call after the game returned: writes the trace's last line and closes every output.
void FinishHeadless(int exitCode);
bool IsHeadless();
long long PresentedFrames();

}  // namespace kit
