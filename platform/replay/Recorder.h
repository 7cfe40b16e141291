// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The replay recorder: it watches the game through the kit (the course file it opens, the
// pictures it loads and draws, the keys it reads) and writes each run as a replay, from the
// pass that opens the course to the game over, the return to the title after the ending, or
// the end of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/replay/ReplayFile.h"

namespace kit::replay {

struct FinishedRun {
    ReplayHeader header;
    std::string text;  // the whole replay file
};

// From now on every run is handed to onFinished as it ends.
void RecordRuns(std::function<void(const FinishedRun&)> onFinished);
// For a check: what the given passes of the run must draw; the first that did not, or 0.
void ExpectShown(std::map<long long, std::uint64_t> shown);
long long FirstPassShownOtherwise();

// Before the game starts again in its window: the run in progress is forgotten, handed to nobody.
void DropRunInProgress();
// The run in progress goes on as the player's, its header saying so, and is handed to
// onFinished (as every later run is).
void TakeOverRun(const TakenOver& taken, std::function<void(const FinishedRun&)> onFinished);

// The frame loop's beats, from PumpMessages and EndPlatform.
void PumpStarting();
void PumpEnded(bool windowClosed);
void ProgramEnding();

}  // namespace kit::replay
