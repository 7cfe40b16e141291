// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Which refreshes of a display the frame loop waits on show a new pass, so that the game keeps
// its own pass rate on a display of any refresh rate.
#pragma once

#include <cstdint>

namespace kit {

class RefreshPacing {
public:
    // `refreshNs`: the display's refresh period as it says (only a guide: the schedule follows
    // the refreshes' own times); `passNs`: the time from one of the game's passes to the next.
    RefreshPacing(std::int64_t refreshNs, std::int64_t passNs);

    // Told at each refresh (its time on a monotonic clock), the passes to run before the next
    // frame is shown: 0 shows the last frame once more, 1 the usual, 2 or more only on a display
    // slower than the passes, where only the last of them is shown.
    int PassesDue(std::int64_t refreshTimeNs);
    void Restart();  // after time spent away (focus loss)

private:
    std::int64_t refreshNs_;
    std::int64_t passNs_;
    int mostPassesAtOnce_;
    std::int64_t nextDueNs_ = 0;
    bool started_ = false;
};

}  // namespace kit
