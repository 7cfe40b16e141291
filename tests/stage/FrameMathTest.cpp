// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The frame counter's wrap, durations across it, and saturating pixel truncation.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "stage/FrameMath.h"

namespace {

TEST(FrameMathTest, CounterWrapsFromTheLargestToTheSmallestInt) {
    EXPECT_EQ(NextFrame(0), 1);
    EXPECT_EQ(NextFrame(-1), 0);
    // A plain signed increment would be undefined behaviour here, so the wrap has to be made
    // explicitly.
    EXPECT_EQ(NextFrame(INT_MAX), INT_MIN);
}

TEST(FrameMathTest, DurationsCountAcrossTheWrap) {
    EXPECT_EQ(FramesSince(1064, 1000), 64);
    EXPECT_EQ(FramesSince(1000, 1000), 0);
    EXPECT_EQ(FramesSince(-5, -20), 15);
    // Ten steps reach INT_MAX, one more wraps to INT_MIN and five follow: 16.
    EXPECT_EQ(FramesSince(INT_MIN + 5, INT_MAX - 10), 16);
    // The longest distance, 2^32 - 1, needs a result type wider than int.
    EXPECT_EQ(FramesSince(INT_MAX, INT_MIN), 4294967295LL);
}

TEST(FrameMathTest, TruncationGoesTowardZeroAndSaturates) {
    // Converting an out-of-range double to int is undefined in C++, so values past either limit,
    // infinities included, must be clamped before the cast. -2147483648.9 still truncates to
    // INT_MIN itself.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {-0.7, 0},
        {-0.5, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483646.9, 2147483646},
        {2147483647.0, INT_MAX},
        {1e300, INT_MAX},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-2147483648.9, INT_MIN},
        {-1e300, INT_MIN},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncToInt(c.value), c.expected) << c.value;
}

}  // namespace
