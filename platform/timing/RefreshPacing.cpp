// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The rule that spreads the game's passes over a display's refreshes.
#include "platform/timing/RefreshPacing.h"

namespace kit {

// A refresh can owe at most the passes that fit in one refresh period, plus one for a late
// refresh; more means the loop stalled (or the window was away) and a new schedule begins.
RefreshPacing::RefreshPacing(std::int64_t refreshNs, std::int64_t passNs)
    : refreshNs_(refreshNs),
      passNs_(passNs),
      mostPassesAtOnce_(static_cast<int>((refreshNs + passNs - 1) / passNs) + 1) {}

// A pass is due at the first refresh at most half a refresh before its time, that is at the
// refresh nearest to it: a refresh's time is read once its present returns, a millisecond or so
// late at random, and that must not move a pass to a neighbouring refresh where refreshes and
// passes line up (120, 180, 240 Hz).
int RefreshPacing::PassesDue(std::int64_t refreshTimeNs) {
    const std::int64_t reach = refreshTimeNs + refreshNs_ / 2;
    if (!started_) {
        started_ = true;
        nextDueNs_ = refreshTimeNs + passNs_;
        return 1;
    }
    if (reach < nextDueNs_) return 0;
    const std::int64_t due = (reach - nextDueNs_) / passNs_ + 1;
    if (due > mostPassesAtOnce_) {
        nextDueNs_ = refreshTimeNs + passNs_;
        return 1;
    }
    nextDueNs_ += due * passNs_;
    return static_cast<int>(due);
}

void RefreshPacing::Restart() { started_ = false; }

}  // namespace kit
