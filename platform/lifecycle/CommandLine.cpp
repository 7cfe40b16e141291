// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's options: --version and --help alone; --replay FILE (with --take-over PASS) and the
// player's own course and music files, each at most once; anything else is a usage error.
#include "platform/lifecycle/CommandLine.h"

#include <algorithm>
#include <cctype>

#include "platform/Version.h"
#include "platform/lifecycle/CustomFileOptions.h"

namespace kit {
namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: lorimell-catch [--version] [--help] [--replay FILE [--take-over PASS]]\n"
    "                      [--course FILE] [--extra-course FILE] [--music FILE]\n";
constexpr const char* kReplayOption = "--replay";
constexpr const char* kTakeOverOption = "--take-over";
// Over half a year of passes at 60 a second: a longer number is a typing slip, not a pass.
constexpr std::size_t kMaxPassDigits = 9;

bool IsAnswerOption(const std::string& argument) { return argument == "--version" || argument == "--help"; }

bool TakesValue(const std::string& argument) {
    return argument == kReplayOption || argument == kTakeOverOption || FindCustomFileOption(argument) != nullptr;
}

bool IsPassNumber(const std::string& text) {
    return !text.empty() && text.size() <= kMaxPassDigits && text.front() != '0' &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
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
                      "  --take-over PASS     run the replay unseen to PASS, then play on from there\n"
                      "  --course FILE        play FILE as the course of GAME START\n"
                      "  --extra-course FILE  play FILE as the course of EXTRA START, which is open for it\n"
                      "  --music FILE         play FILE (MP3 or WAV) as the stage music\n"
                      "With any of the last three the extra course is not unlocked by a clear.\n");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (TakesValue(arguments[i]))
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
        if (i + 1 == arguments.size())
            return UsageError("'" + option + "' takes " + (option == kTakeOverOption ? "a pass" : "one file"));
        seen.push_back(option);
        const std::string& file = arguments[++i];
        if (option == kReplayOption) {
            answer.replayPath = file;
        } else if (option == kTakeOverOption) {
            if (!IsPassNumber(file)) return UsageError("'" + option + "' takes a pass, 1 or more");
            answer.takeOverPass = std::stoll(file);
        } else {
            answer.customFiles.emplace_back(option, file);
        }
    }
    if (answer.takeOverPass > 0 && answer.replayPath.empty()) return UsageError("'--take-over' needs '--replay'");
    return answer;
}

}  // namespace kit
