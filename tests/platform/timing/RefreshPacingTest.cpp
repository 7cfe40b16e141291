// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The passes a display of each common refresh rate shows: 60 a second whatever its rate, each
// shown for an even share of its refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/timing/RefreshPacing.h"

namespace {

constexpr std::int64_t kSecondNs = 1'000'000'000;
constexpr std::int64_t kPassNs = kSecondNs / 60;

struct Display {
    std::string name;
    double hertz;
    std::int64_t wobbleNs;  // how far a refresh's time is read early or late
    // Refreshes from one that shows a new pass to the next that does, and the passes one refresh
    // may owe: worked out by hand from the rates (at 144 Hz a pass lasts 144 / 60 = 2.4
    // refreshes, so 2 or 3 of them; at 50 Hz a refresh lasts 1.2 passes, so 1 or 2 of them).
    int fewestRefreshesApart;
    int mostRefreshesApart;
    int mostPassesAtOnce;
};

void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

struct Shown {
    int passes = 0;
    int fewestRefreshesApart = 1'000;
    int mostRefreshesApart = 0;
    int mostPassesAtOnce = 0;
};

// Ten seconds of refreshes as the display gives them, each read off by up to the display's
// wobble: late, on time, early, in turn.
Shown TenSeconds(const Display& display) {
    const double refreshNs = static_cast<double>(kSecondNs) / display.hertz;
    kit::RefreshPacing pacing(std::llround(refreshNs), kPassNs);
    Shown run;
    int lastShown = -1;
    for (int refresh = 0; refresh * refreshNs < 10 * kSecondNs; ++refresh) {
        const std::int64_t wobble = (1 - refresh % 3) * display.wobbleNs;
        const int due = pacing.PassesDue(std::llround(refresh * refreshNs) + wobble);
        run.passes += due;
        run.mostPassesAtOnce = std::max(run.mostPassesAtOnce, due);
        if (due == 0) continue;
        if (lastShown >= 0) {
            run.fewestRefreshesApart = std::min(run.fewestRefreshesApart, refresh - lastShown);
            run.mostRefreshesApart = std::max(run.mostRefreshesApart, refresh - lastShown);
        }
        lastShown = refresh;
    }
    return run;
}

class RefreshPacingTable : public testing::TestWithParam<Display> {};

TEST_P(RefreshPacingTable, SixtyPassesASecondSpreadEvenly) {
    const Display& display = GetParam();
    const Shown run = TenSeconds(display);
    // 600 in ten seconds; the last refresh may already owe the 601st.
    EXPECT_GE(run.passes, 600);
    EXPECT_LE(run.passes, 601);
    EXPECT_EQ(run.fewestRefreshesApart, display.fewestRefreshesApart);
    EXPECT_EQ(run.mostRefreshesApart, display.mostRefreshesApart);
    EXPECT_EQ(run.mostPassesAtOnce, display.mostPassesAtOnce);
}

// 59.94 Hz falls a pass behind every 1000 refreshes (16.7 s): one refresh in ten seconds makes
// it up with two passes.
INSTANTIATE_TEST_SUITE_P(Displays, RefreshPacingTable,
                         testing::Values(Display{"50Hz", 50, 0, 1, 1, 2}, Display{"59_94Hz", 59.94, 0, 1, 1, 2},
                                         Display{"60Hz", 60, 0, 1, 1, 1}, Display{"75Hz", 75, 0, 1, 2, 1},
                                         Display{"120Hz", 120, 0, 2, 2, 1}, Display{"144Hz", 144, 0, 2, 3, 1},
                                         Display{"165Hz", 165, 0, 2, 3, 1}, Display{"240Hz", 240, 0, 4, 4, 1},
                                         Display{"60HzWobbling", 60, 1'000'000, 1, 1, 1},
                                         Display{"120HzWobbling", 120, 1'000'000, 2, 2, 1},
                                         Display{"144HzWobbling", 144, 1'000'000, 2, 3, 1}),
                         [](const testing::TestParamInfo<Display>& tried) { return tried.param.name; });

// A refresh that comes three passes late (a stalled loop) starts a new schedule rather than
// running the passes it missed in a rush.
TEST(RefreshPacing, AStallStartsANewSchedule) {
    kit::RefreshPacing pacing(kPassNs, kPassNs);
    EXPECT_EQ(pacing.PassesDue(0), 1);
    EXPECT_EQ(pacing.PassesDue(kPassNs), 1);
    EXPECT_EQ(pacing.PassesDue(3 * kPassNs), 2);  // one refresh missed: made up
    EXPECT_EQ(pacing.PassesDue(7 * kPassNs), 1);  // three missed: begun again
    EXPECT_EQ(pacing.PassesDue(8 * kPassNs), 1);
}

TEST(RefreshPacing, RestartBeginsAtTheNextRefresh) {
    kit::RefreshPacing pacing(kPassNs / 2, kPassNs);
    EXPECT_EQ(pacing.PassesDue(0), 1);
    pacing.Restart();
    EXPECT_EQ(pacing.PassesDue(kPassNs / 2), 1);  // due at once, not half a pass on
    EXPECT_EQ(pacing.PassesDue(kPassNs), 0);
    EXPECT_EQ(pacing.PassesDue(kPassNs * 3 / 2), 1);
}

// A slower game speed asks for fewer passes: 30 a second on a 60 Hz display, every second refresh.
TEST(RefreshPacing, APassRateOtherThanSixty) {
    kit::RefreshPacing pacing(kPassNs, 2 * kPassNs);
    int passes = 0;
    for (int refresh = 0; refresh < 600; ++refresh) passes += pacing.PassesDue(refresh * kPassNs);
    EXPECT_EQ(passes, 300);
}

}  // namespace
