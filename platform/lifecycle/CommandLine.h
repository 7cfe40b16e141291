// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the game's program answers on its command line before it opens a window or a device.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kit {

struct CommandLineAnswer {
    bool playGame = true;        // nothing asked for: the game starts
    std::string replayPath;      // --replay FILE: the game starts to show that replay
    long long takeOverPass = 0;  // --take-over PASS: with --replay, the player's from that pass on
    // --course, --extra-course, --music: each option given with its file, in their order
    std::vector<std::pair<std::string, std::string>> customFiles;
    int exitCode = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// The arguments after the program's name.
CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments);

}  // namespace kit
