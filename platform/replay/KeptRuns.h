// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The runs kept in replays/ as the player's list shows them: each file read, the best run of
// each course marked, and every file that cannot be watched listed with why.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/replay/ReplayFile.h"

namespace kit::replay {

inline constexpr const char* kShelfFolder = "replays";

struct KeptRun {
    std::string name;                    // the file's name in replays/
    std::optional<ReplayHeader> header;  // none when the file is no replay this game reads
    std::string trouble;                 // why it cannot be watched here, in a few words; "" when it can
    bool best = false;                   // the best run of its course (never one taken over or slowed)
};

// Every regular file in replays/, newest first (by the date in its header, files without one last).
std::vector<KeptRun> ListKeptRuns();

// Whether `a` is a better run of its course than `b`: cleared before not cleared, then more
// apples, then the earlier.
bool BetterRun(const ReplayHeader& a, const ReplayHeader& b);

// "2026-12-14 21:30", the course's name, the ending, apples and length as the list writes them.
std::string ShortDate(const ReplayHeader& header);
std::string RunLength(const ReplayHeader& header);  // m:ss of the run's passes at 60 a second

}  // namespace kit::replay
