// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The program's entry on Windows: the command line, then the game's own entry. A GUI exe's
// startup code calls main when the program has one.
#include <string>

#include "platform/core/GameRestart.h"
#include "platform/lifecycle/CommandLine.h"
#include "platform/lifecycle/Console.h"
#include "platform/lifecycle/CustomFileOptions.h"
#include "platform/lifecycle/GameEntry.h"
#include "platform/lifecycle/Replays.h"

int main() {
    const kit::CommandLineAnswer answer = kit::AnswerCommandLine(kit::ProgramArguments());
    if (!answer.playGame) {
        kit::WriteToStartingConsole(answer.out, answer.err);
        return answer.exitCode;
    }
    std::string error;
    for (const auto& [option, file] : answer.customFiles) {
        if (!kit::UseCustomFileOption(option, file, &error)) {
            kit::WriteToStartingConsole("", "lorimell-catch: " + error + "\n");
            return 2;
        }
    }
    if (answer.replayPath.empty()) {
        kit::KeepRuns();
    } else if (!kit::WatchReplayFile(answer.replayPath, answer.takeOverPass, &error)) {
        kit::WriteToStartingConsole("", "lorimell-catch: " + error + "\n");
        return 2;
    }
    // A replay watched from the settings, or sought back in, starts the game again in its window.
    int code = 0;
    do code = WinMain(nullptr, nullptr, nullptr, 0);
    while (code == 0 && kit::GameRestartAsked());
    return code;
}
