// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The first pass at which a replayed run parts from its recording.
#include "platform/replay/Verdict.h"

#include <algorithm>

namespace kit::replay {
namespace {

std::string Ending(const ReplayHeader& header) {
    return std::string(RunEndName(header.end)) + " at pass " + std::to_string(header.endPass);
}

}  // namespace

Verdict JudgeReplay(const ReplayHeader& recorded, const std::optional<ReplayHeader>& replayed,
                    long long firstShownOtherwise) {
    long long differs = firstShownOtherwise;
    std::string what = "it drew otherwise than when it was recorded";
    if (!replayed) {
        differs = 1;
        what = "the course never began";
    } else if (replayed->end != recorded.end || replayed->endPass != recorded.endPass) {
        const long long endDiffers = std::min(replayed->endPass, recorded.endPass);
        if (differs == 0 || endDiffers < differs) {
            differs = endDiffers;
            what = "it ended in " + Ending(*replayed) + ", not in " + Ending(recorded);
        }
    }
    if (differs != 0) return {1, "differs from pass " + std::to_string(differs) + ": " + what};
    return {0, "verified: " + Ending(recorded) + ", as recorded"};
}

}  // namespace kit::replay
