// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's options: --version, --help and --replay FILE; anything else is a usage error.
#include "platform/lifecycle/CommandLine.h"

#include "platform/Version.h"

namespace kit {
namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage = "usage: lorimell-catch [--version] [--help] [--replay FILE]\n";

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments) {
    CommandLineAnswer answer;
    if (arguments.empty()) return answer;
    if (arguments.size() == 2 && arguments.front() == "--replay") {
        answer.replayPath = arguments.back();
        return answer;
    }
    answer.playGame = false;
    const std::string& first = arguments.front();
    if (arguments.size() == 1 && first == "--version") {
        answer.out = std::string(kVersionLine) + "\n";
    } else if (arguments.size() == 1 && first == "--help") {
        answer.out = std::string(kUsage) +
                     "Plays LORIMELL CATCH! in a window, reading data/ from the working folder.\n"
                     "  --version      print the version and exit\n"
                     "  --help         print this help and exit\n"
                     "  --replay FILE  show a replay (see replays/) in the window; Escape stops it\n";
    } else {
        std::string unknown;
        for (const std::string& argument : arguments)
            if (unknown.empty() && argument != "--version" && argument != "--help" && argument != "--replay")
                unknown = argument;
        if (unknown.empty())
            unknown = first == "--replay" ? "'--replay' takes one file" : "one option at a time";
        else
            unknown = "unknown option '" + unknown + "'";
        answer.exitCode = kUsageError;
        answer.err = "lorimell-catch: " + unknown + "\n" + kUsage;
    }
    return answer;
}

}  // namespace kit
