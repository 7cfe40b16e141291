// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's options: --version and --help alone; --replay FILE and the player's own course and
// music files, each at most once; anything else is a usage error.
#include "platform/lifecycle/CommandLine.h"

#include <algorithm>

#include "platform/Version.h"
#include "platform/lifecycle/CustomFileOptions.h"

namespace kit {
namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: lorimell-catch [--version] [--help] [--replay FILE]\n"
    "                      [--course FILE] [--extra-course FILE] [--music FILE]\n";
constexpr const char* kReplayOption = "--replay";

bool IsAnswerOption(const std::string& argument) { return argument == "--version" || argument == "--help"; }

bool TakesFile(const std::string& argument) {
    return argument == kReplayOption || FindCustomFileOption(argument) != nullptr;
}

CommandLineAnswer UsageError(const std::string& why) {
    CommandLineAnswer answer;
    answer.playGame = false;
    answer.exitCode = kUsageError;
    answer.err = "lorimell-catch: " + why + "\n" + kUsage;
    return answer;
}

CommandLineAnswer Answer(const std::string& out) {
    CommandLineAnswer answer;
    answer.playGame = false;
    answer.out = out;
    return answer;
}

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && arguments.front() == "--version") return Answer(std::string(kVersionLine) + "\n");
    if (arguments.size() == 1 && arguments.front() == "--help")
        return Answer(std::string(kUsage) +
                      "Plays LORIMELL CATCH! in a window, reading data/ from the working folder.\n"
                      "  --version            print the version and exit\n"
                      "  --help               print this help and exit\n"
                      "  --replay FILE        show a replay (see replays/) in the window; Escape stops it\n"
                      "  --course FILE        play FILE as the course of GAME START\n"
                      "  --extra-course FILE  play FILE as the course of EXTRA START, which is open for it\n"
                      "  --music FILE         play FILE (MP3 or WAV) as the stage music\n"
                      "With any of the last three the extra course is not unlocked by a clear.\n");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (TakesFile(arguments[i]))
            ++i;
        else if (!IsAnswerOption(arguments[i]))
            return UsageError("unknown option '" + arguments[i] + "'");
    }
    CommandLineAnswer answer;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (IsAnswerOption(option) || std::find(seen.begin(), seen.end(), option) != seen.end())
            return UsageError("one option at a time");
        if (i + 1 == arguments.size()) return UsageError("'" + option + "' takes one file");
        seen.push_back(option);
        const std::string& file = arguments[++i];
        if (option == kReplayOption)
            answer.replayPath = file;
        else
            answer.customFiles.emplace_back(option, file);
    }
    return answer;
}

}  // namespace kit
