// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Running lorimell-sim from the tests and reading what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

struct SimRun {
    int exitCode = -1;               // -1 when the process died from a signal
    std::vector<std::string> trace;  // one entry per line
    // Per pass, with SimOptions::memory: resident size, and the highest it has been so far.
    std::vector<long long> residentKb;
    std::vector<long long> peakResidentKb;
};

struct SimOptions {
    bool unprivileged = false;  // run as "nobody" when the tests run as root
    bool memory = false;        // fill residentKb and peakResidentKb
};

// Runs lorimell-sim on the game folder `dir` with this script and extra arguments (--shot,
// --audio...). Its script and trace are kept in a folder of their own, as the game's may be
// read-only.
SimRun RunSim(const std::filesystem::path& dir, const std::string& script, long long passes,
              const std::vector<std::string>& extraArgs = {}, const SimOptions& options = {});

// The trace lines of one pass that contain `text`, without the pass number.
std::vector<std::string> TraceAt(const SimRun& run, long long pass, const std::string& text = "");
// How many trace lines contain `text`, anywhere in the run.
int CountTrace(const SimRun& run, const std::string& text);

// True when the tests run as root, whose rights ignore file permissions.
bool RunningAsRoot();

}  // namespace fixtures
