// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The sky and ground colours along the day's keyframes, as drawn (truncated) and as stored.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "stage/SkyColors.h"

namespace {

using Drawn = std::array<int, 3>;

// The cast drops the fraction instead of rounding, so a stored 121.5 is drawn as 121.
Drawn Truncated(const Rgb& rgb) {
    return {static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2])};
}

TEST(SkyColorsTest, DrawnColoursFollowTheKeyframes) {
    const Drawn morningSky{163, 253, 253};
    const Drawn morningGround{159, 219, 4};
    // Frame 1000 lies halfway between the colours of frames 0 and 2000: red goes from 163 to 80,
    // giving 121.5, drawn as 121. The colours then hold until at least frame 3200. Negative frames
    // and those from 10420 on show the morning colours, out to both int limits.
    const struct {
        int frame;
        Drawn sky;
        Drawn ground;
    } cases[] = {
        {0, morningSky, morningGround},          {1000, {121, 202, 249}, {109, 186, 2}},
        {1999, {80, 152, 246}, {60, 154, 0}},    {2000, {80, 152, 246}, {60, 154, 0}},
        {3200, {80, 152, 246}, {60, 154, 0}},    {4600, {167, 150, 144}, {97, 151, 0}},
        {7400, {151, 79, 74}, {101, 127, 0}},    {9000, {48, 9, 106}, {67, 106, 0}},
        {10110, {105, 131, 179}, {113, 162, 2}}, {10420, morningSky, morningGround},
        {99999, morningSky, morningGround},      {-1, morningSky, morningGround},
        {INT_MIN, morningSky, morningGround},    {100000, morningSky, morningGround},
        {INT_MAX, morningSky, morningGround},
    };
    for (const auto& c : cases) {
        const SkyColors colors = SkyColorsAt(c.frame);
        EXPECT_EQ(Truncated(colors.sky), c.sky) << c.frame;
        EXPECT_EQ(Truncated(colors.ground), c.ground) << c.frame;
    }
}

TEST(SkyColorsTest, StoredColoursAreUnrounded) {
    // Halves are exact in binary, so these midpoints can be compared with ==.
    EXPECT_EQ(SkyColorsAt(1000).sky, (Rgb{121.5, 202.5, 249.5}));
    EXPECT_EQ(SkyColorsAt(1000).ground, (Rgb{109.5, 186.5, 2.0}));
    // At 1999/2000 of the way from 163 to 80, red is about 80.04: already drawn as 80, but not yet
    // equal to the keyframe.
    EXPECT_GT(SkyColorsAt(1999).sky[0], 80.0);
    EXPECT_LT(SkyColorsAt(1999).sky[0], 80.05);
    EXPECT_EQ(SkyColorsAt(2000).sky, (Rgb{80.0, 152.0, 246.0}));  // t = 1.0 at the interval's end
    EXPECT_EQ(SkyColorsAt(-5).ground, (Rgb{159.0, 219.0, 4.0}));
}

}  // namespace
