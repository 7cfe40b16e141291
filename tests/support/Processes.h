// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Starting the game and X tools from tests, and waiting on them without ever hanging.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fixtures {

struct Printed {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string text;   // its standard output
};

// Runs a shell command to its end.
Printed RunCommand(const std::string& command);
// Just what a shell command prints on its standard output.
std::string Output(const std::string& command);

// Starts `command` in `dir`, in a process group of its own, with exactly these environment
// settings ("NAME=value") and nothing inherited: what the game sees is what a test chose.
// Its standard error goes to `errorFile` when one is given.
pid_t Spawn(const std::filesystem::path& dir, std::vector<std::string> command, std::vector<std::string> environment,
            const std::filesystem::path& errorFile = {});

// The child's exit code, or -1 when it did not exit normally.
int WaitExit(pid_t child);

// Whether any process is left in the group of a child started by Spawn.
bool GroupAlive(pid_t child);

// Polls until `ready` holds, for at most about ten seconds, so that a broken run cannot hang.
template <class F>
bool WaitFor(F ready) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace fixtures
