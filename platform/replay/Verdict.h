// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Whether a replay played back gave the run it recorded, and the one line that says so.
#pragma once

#include <optional>
#include <string>

#include "platform/replay/ReplayFile.h"

namespace kit::replay {

struct Verdict {
    int exitCode = 0;  // 0 the same run, 1 another
    std::string line;  // "verified: ..." or "differs from pass N: ..."
};

// `replayed` is the run recorded while the replay played, if one ended; `firstShownOtherwise`
// the first pass that drew otherwise than the file says, or 0.
Verdict JudgeReplay(const ReplayHeader& recorded, const std::optional<ReplayHeader>& replayed,
                    long long firstShownOtherwise);

}  // namespace kit::replay
