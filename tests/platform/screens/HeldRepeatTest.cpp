// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A held theatre key's repeats, for holds of given lengths, read by a pump at 60 frames a second.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "platform/screens/HeldRepeat.h"
#include "tests/support/RowName.h"

namespace {

using kit::screens::HeldRepeat;

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kFrameNs = 16'666'667;  // the pump, once a frame at 60 a second

struct HoldCase {
    const char* name;
    std::int64_t periodNs;
    std::int64_t releasedNs;   // the key goes up here, after going down at 0
    std::int64_t downAgainNs;  // and is found down again here, with no press (0: never)
    std::int64_t stallFromNs;  // no pump between these two (a seek running unseen), or 0
    std::int64_t stallToNs;
    std::int64_t unseenFromNs;  // pumps of a seek running unseen between these two, or 0
    std::int64_t unseenToNs;
    int repeats;  // counted by hand from the frames' times
};

// Named in test listings by its name alone.
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class HeldRepeats : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HeldRepeats, ComeAPeriodAfterThePressAndEachPeriodAfter) {
    const HoldCase& c = GetParam();
    HeldRepeat repeat(c.periodNs);
    int repeats = 0;
    for (std::int64_t frame = 0; frame * kFrameNs < 4000 * kMs; ++frame) {
        const std::int64_t now = frame * kFrameNs;
        if (now > c.stallFromNs && now < c.stallToNs) continue;
        const bool held = now < c.releasedNs || (c.downAgainNs > 0 && now >= c.downAgainNs);
        if (now > c.unseenFromNs && now < c.unseenToNs) {
            repeat.Postpone(held, now);
        } else if (repeat.Repeats(frame == 0, held, now)) {
            ++repeats;
        }
    }
    EXPECT_EQ(repeats, c.repeats);
}

// Seeks repeat every 250 ms: frames 15, 30, 45... (250.000005 ms, 500.00001 ms...) while held.
// Steps every 100 ms: frames 6, 12, 18, 24. A stall to frame 120 (2.00000004 s) gives one repeat
// there, then 135, 150 and 165, frame 180 (3.00000006 s) being past the release. A seek's unseen
// pumps to frame 120 put the next repeat a period after frame 119 (1.98333338 s): at frame 134
// (2.23333338 s), past a release at 2.1 s, so none; held to 3 s, 134, 149, 164 and 179.
INSTANTIATE_TEST_SUITE_P(
    Holds, HeldRepeats,
    ::testing::Values(
        HoldCase{"ATap", kit::screens::kSeekRepeatNs, 100 * kMs, 0, 0, 0, 0, 0, 0},
        HoldCase{"JustUnderAPeriod", kit::screens::kSeekRepeatNs, 249 * kMs, 0, 0, 0, 0, 0, 0},
        HoldCase{"OnePeriod", kit::screens::kSeekRepeatNs, 260 * kMs, 0, 0, 0, 0, 0, 1},
        HoldCase{"OneSecond", kit::screens::kSeekRepeatNs, 1000 * kMs, 0, 0, 0, 0, 0, 3},
        HoldCase{"ThroughALongSeek", kit::screens::kSeekRepeatNs, 3000 * kMs, 0, 10 * kMs, 2000 * kMs, 0, 0, 4},
        HoldCase{"LetGoDuringAnUnseenSeek", kit::screens::kSeekRepeatNs, 2100 * kMs, 0, 0, 0, 10 * kMs, 2000 * kMs, 0},
        HoldCase{"HeldThroughAnUnseenSeek", kit::screens::kSeekRepeatNs, 3000 * kMs, 0, 0, 0, 10 * kMs, 2000 * kMs, 4},
        HoldCase{"DownAgainWithNoPress", kit::screens::kSeekRepeatNs, 100 * kMs, 200 * kMs, 0, 0, 0, 0, 0},
        HoldCase{"StepsHalfASecond", kit::screens::kStepRepeatNs, 500 * kMs, 0, 0, 0, 0, 0, 4}),
    fixtures::RowName());

}  // namespace
