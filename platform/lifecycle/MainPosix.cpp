// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The program's entry on Linux and in a web page: the command line, then the game's own entry.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/GameRestart.h"
#include "platform/lifecycle/CommandLine.h"
#include "platform/lifecycle/CustomFileOptions.h"
#include "platform/lifecycle/GameEntry.h"
#include "platform/lifecycle/Replays.h"

// exit rather than return: in a page, main returns long after it was first called (the frame
// loop yields to the browser), and only exit then ends the page's program.
int main(int argc, char** argv) {
    const kit::CommandLineAnswer answer = kit::AnswerCommandLine({argv + (argc > 0 ? 1 : 0), argv + argc});
    if (!answer.playGame) {
        std::fputs(answer.out.c_str(), stdout);
        std::fputs(answer.err.c_str(), stderr);
        return answer.exitCode;
    }
    std::string error;
    for (const auto& [option, file] : answer.customFiles) {
        if (!kit::UseCustomFileOption(option, file, &error)) {
            std::fprintf(stderr, "lorimell-catch: %s\n", error.c_str());
            return 2;
        }
    }
    if (answer.replayPath.empty()) {
        kit::KeepRuns();
    } else if (!kit::WatchReplayFile(answer.replayPath, answer.takeOverPass, &error)) {
        std::fprintf(stderr, "lorimell-catch: %s\n", error.c_str());
        return 2;
    }
    // A replay watched from the settings, or sought back in, starts the game again in its window.
    int code = 0;
    do code = WinMain(nullptr, nullptr, nullptr, 0);
    while (code == 0 && kit::GameRestartAsked());
    std::exit(code);
}
