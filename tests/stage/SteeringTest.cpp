// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The girl's steering: four pixels a frame on the normal course, inertia on the extra
// course, and the walls that stop her.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Platform.h"
#include "stage/Steering.h"

namespace {

// SteerPlayer takes these fields by reference and updates them, so successive Hold calls on one
// girl continue the same motion. Braced initialisers rely on the order x, speed, facingRight.
struct Girl {
    int x = 285;
    double speed = 0.0;
    bool facingRight = true;

    // Steps for `frames` frames with the same pad bits; returns the pixels moved each frame.
    std::vector<int> Hold(int padBits, bool extraCourse, int frames) {
        std::vector<int> moved;
        for (int i = 0; i < frames; ++i) {
            const int before = x;
            SteerPlayer(padBits, extraCourse, x, speed, facingRight);
            // The difference is taken after the walls have acted, so a clamped step shows the
            // pixels really moved.
            moved.push_back(x - before);
        }
        return moved;
    }
};

// Frame n (1-based) of a held direction first moves the girl by `step` pixels.
int FirstFrameWithStep(const std::vector<int>& moved, int step) {
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (moved[i] == step) return static_cast<int>(i) + 1;
    }
    return -1;
}

TEST(SteeringTest, ExtraCourseBuildsUpSpeedFromRest) {
    Girl girl;
    // Each held frame adds 0.14 and the move is the truncated speed. Seven frames give 0.98, still
    // no pixel; the eighth gives 1.12 and moves one. In the same way 15 frames give 2.10, 22 give
    // 3.08 and 29 give 4.06.
    const std::vector<int> moved = girl.Hold(kPadRight, true, 31);
    EXPECT_EQ(FirstFrameWithStep(moved, 1), 8);
    EXPECT_EQ(FirstFrameWithStep(moved, 2), 15);
    EXPECT_EQ(FirstFrameWithStep(moved, 3), 22);
    EXPECT_EQ(FirstFrameWithStep(moved, 4), 29);
    EXPECT_LT(girl.speed, 4.4);
    girl.Hold(kPadRight, true, 1);
    EXPECT_EQ(girl.speed, 4.4);  // 32 x 0.14 = 4.48, clamped
}

TEST(SteeringTest, ExtraCourseCoastsToAStopAfterRelease) {
    Girl girl{100, 4.4, true};
    const std::vector<int> moved = girl.Hold(0, true, 32);
    // Speed drops by 0.14 before the move: 4.26 and 4.12 still step four pixels, 3.98 steps three.
    // After 31 frames 0.06 is left, which the 32nd turns into exactly zero.
    const std::vector<int> expected = {4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2,
                                       2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(moved, expected);
    EXPECT_EQ(girl.speed, 0.0);
    Girl almostStopped{100, 4.4, true};
    almostStopped.Hold(0, true, 31);
    EXPECT_GT(almostStopped.speed, 0.0);
}

TEST(SteeringTest, ExtraCourseSnapsSmallSpeedsToZero) {
    // Taking a full 0.14 from a speed of 0.1 would overshoot to -0.04, so speeds up to one step
    // become zero. With no direction held, the facing stays as it was.
    for (double speed : {0.1, -0.1, 0.14, -0.14}) {
        Girl girl{300, speed, false};
        girl.Hold(0, true, 1);
        EXPECT_EQ(girl.speed, 0.0) << speed;
        EXPECT_FALSE(girl.facingRight);
    }
}

TEST(SteeringTest, ExtraCourseReversalCarriesOnUntilBelowOnePixel) {
    // She faces left at once but keeps sliding right while the speed is worn down; frame 25 leaves
    // 0.90, which truncates to no movement.
    Girl girl{100, 4.4, true};
    const std::vector<int> moved = girl.Hold(kPadLeft, true, 26);
    EXPECT_FALSE(girl.facingRight);
    EXPECT_EQ(moved[0], 4);
    EXPECT_EQ(moved[23], 1);  // 4.4 - 24 x 0.14 = 1.04
    EXPECT_EQ(moved[24], 0);
}

TEST(SteeringTest, ExtraCoursePushingTheRightWallCyclesEveryEightFrames) {
    // Speeds up to 0.98 move no pixel, so the wall is not felt for seven frames. The eighth, at
    // 1.12, would reach 571; she is put back at 570 with zero speed and the build-up restarts.
    Girl girl{570, 0.0, true};
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int frame = 1; frame <= 7; ++frame) {
            girl.Hold(kPadRight, true, 1);
            // Repeated additions of 0.14 gather rounding error, hence the tolerance.
            EXPECT_NEAR(girl.speed, 0.14 * frame, 1e-9);
        }
        girl.Hold(kPadRight, true, 1);
        EXPECT_EQ(girl.x, 570);
        EXPECT_EQ(girl.speed, 0.0);
    }
}

TEST(SteeringTest, WallsClampAndStop) {
    // The girl's x stays within 0 to 570. In the last row nothing is held: -4.0 slows to -3.86,
    // three pixels from x 1 would give -2, and the wall stops her at 0.
    const struct {
        bool extraCourse;
        int x;
        double speed;
        int padBits;
        int expectedX;
    } cases[] = {
        {false, 568, 0.0, kPadRight, 570}, {false, 570, 0.0, kPadRight, 570}, {false, 2, 0.0, kPadLeft, 0},
        {true, 568, 4.4, kPadRight, 570},  {true, 2, -4.4, kPadLeft, 0},      {true, 1, -4.0, 0, 0},
    };
    for (const auto& c : cases) {
        Girl girl{c.x, c.speed, true};
        girl.Hold(c.padBits, c.extraCourse, 1);
        EXPECT_EQ(girl.x, c.expectedX) << c.x;
        EXPECT_EQ(girl.speed, 0.0) << c.x;
    }
}

TEST(SteeringTest, NormalCourseStepsFourPixelsAndRightWinsOverLeft) {
    Girl girl;
    EXPECT_EQ(girl.Hold(kPadLeft, false, 2), (std::vector<int>{-4, -4}));
    EXPECT_FALSE(girl.facingRight);
    EXPECT_EQ(girl.Hold(0, false, 1), std::vector<int>{0});
    EXPECT_FALSE(girl.facingRight);  // keeps her last facing
    EXPECT_EQ(girl.Hold(kPadLeft | kPadRight, false, 1), std::vector<int>{4});
    EXPECT_TRUE(girl.facingRight);
    Girl extra;
    extra.Hold(kPadLeft | kPadRight, true, 1);
    // One frame gives the extra course a speed of only 0.14, too little to move a pixel, so speed
    // rather than x shows that right won.
    EXPECT_GT(extra.speed, 0.0);
}

TEST(SteeringTest, FacingTurnsEvenAgainstAWall) {
    Girl girl{0, 0.0, true};
    girl.Hold(kPadLeft, false, 1);
    EXPECT_EQ(girl.x, 0);
    EXPECT_FALSE(girl.facingRight);
}

}  // namespace
