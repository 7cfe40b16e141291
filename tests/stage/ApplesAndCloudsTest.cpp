// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Apples and clouds in play: motion, the catch radius, the bottom line, several fates in
// one frame, and the cloud margins.
#include <gtest/gtest.h>

#include <vector>

#include "stage/ApplesAndClouds.h"

namespace {

// An apple at rest, for the tests where only the position matters.
Apple AppleAt(double x, double y) { return Apple{-1, x, y, 0.0, 0.0}; }

TEST(ApplesAndCloudsTest, BodiesMoveByTheirSpeed) {
    // The speeds are exact binary fractions, so the sums carry no rounding and can be compared
    // with EXPECT_EQ.
    Apple apple{-1, 10.0, 20.0, 1.5, -2.25};
    Cloud cloud{false, -5.0, 0.0, 0.5, 0.0};
    std::vector<Apple*> apples{&apple};
    std::vector<Cloud*> clouds{&cloud};
    MoveBodies(apples);
    // Two steps for the apple: 10 + 2 * 1.5 = 13 and 20 - 2 * 2.25 = 15.5. The cloud takes one.
    MoveBodies(apples);
    MoveBodies(clouds);
    EXPECT_EQ(apple.x, 13.0);
    EXPECT_EQ(apple.y, 15.5);
    EXPECT_EQ(cloud.x, -4.5);
}

// Caught means a squared distance below 64 * 64 = 4096: 63 away gives 3969 and is caught, 64 away
// gives 4096 and is not. The catch is judged before the bottom line, so an apple at 481 is still
// caught by a girl at 460. The positions of 1e300 do not fit an int, so they need handling before
// any conversion.
TEST(ApplesAndCloudsTest, JudgesByCatchRadiusThenBottomLine) {
    // The girl at 285, 300 catches at (320, 350); an apple at 288, 318 is caught at (320, 350).
    const struct {
        const char* what;
        Apple apple;
        int playerY;
        AppleFate fate;
    } cases[] = {
        {"on the catch point", AppleAt(288.0, 318.0), 300, AppleFate::Caught},
        {"64 to the left", AppleAt(224.0, 318.0), 300, AppleFate::Stays},
        {"63 to the left", AppleAt(225.0, 318.0), 300, AppleFate::Caught},
        {"63 below", AppleAt(288.0, 381.0), 300, AppleFate::Caught},
        {"64 above", AppleAt(288.0, 254.0), 300, AppleFate::Stays},
        {"45, 45 away (4050)", AppleAt(243.0, 273.0), 300, AppleFate::Caught},
        {"45, 46 away (4141)", AppleAt(243.0, 272.0), 300, AppleFate::Stays},
        {"truncated toward zero, not rounded", AppleAt(224.9, 318.0), 300, AppleFate::Stays},
        {"on the bottom line", AppleAt(0.0, 480.0), 300, AppleFate::Stays},
        {"just past it", AppleAt(0.0, 480.000001), 300, AppleFate::Missed},
        {"past it but within reach", AppleAt(288.0, 481.0), 460, AppleFate::Caught},
        {"far off to the side", AppleAt(-1e300, 10.0), 300, AppleFate::Stays},
        {"far below", AppleAt(1e300, 1e300), 300, AppleFate::Missed},
        {"far up and left", AppleAt(-1e300, -1e300), 300, AppleFate::Stays},
    };
    for (const auto& c : cases) EXPECT_EQ(JudgeApple(c.apple, 285, c.playerY), c.fate) << c.what;
}

TEST(ApplesAndCloudsTest, NegativePositionsTruncateTowardZero) {
    // With the girl at 0 the catch point is x 35: an apple at trunc(x) -60 is 63 away,
    // at -61 it would be 64 away.
    EXPECT_EQ(JudgeApple(AppleAt(-60.5, 318.0), 0, 300), AppleFate::Caught);
    // -61 + 32 is -29, which is 64 from 35. Rounding down would turn the -60.5 above into this
    // very case, so the pair tells the two ways apart.
    EXPECT_EQ(JudgeApple(AppleAt(-61.0, 318.0), 0, 300), AppleFate::Stays);
}

TEST(ApplesAndCloudsTest, EveryFateOfAFrameIsToldInListOrder) {
    Apple missedFirst = AppleAt(0.0, 500.0);
    Apple staysFirst = AppleAt(0.0, 0.0);
    Apple caught = AppleAt(288.0, 318.0);
    Apple missedSecond = AppleAt(600.0, 481.0);
    Apple staysSecond = AppleAt(600.0, 100.0);
    // The list only points at the apples. They are local variables here, so JudgeApples may take
    // them off the list but must not delete them.
    std::vector<Apple*> active{&missedFirst, &staysFirst, &caught, &missedSecond, &staysSecond};
    std::vector<AppleFate> fates;
    // The callback hears of caught and missed apples but not of those that stay.
    JudgeApples(active, 285, 300, [&](AppleFate fate) { fates.push_back(fate); });
    EXPECT_EQ(fates, (std::vector<AppleFate>{AppleFate::Missed, AppleFate::Caught, AppleFate::Missed}));
    // Removing three of five must neither skip a neighbour nor change the order of the rest.
    EXPECT_EQ(active, (std::vector<Apple*>{&staysFirst, &staysSecond}));
}

// A cloud is in play from -width to 640 + width, both ends included: for a width of 200 that is
// -200 to 840. The largest int width puts the right limit at 2147484287, too big for a 32-bit int,
// so the sum has to be made in a wider type.
TEST(ApplesAndCloudsTest, CloudsGoOneWidthBeyondEitherSide) {
    const struct {
        double x;
        int width;
        bool gone;
    } cases[] = {
        {-200.0, 200, false},
        {-200.5, 200, true},
        {840.0, 200, false},
        {840.5, 200, true},
        {0.0, 0, false},
        {-0.5, 0, true},
        {2147484287.0, 2147483647, false},  // the right limit summed without overflow
        {2147484287.5, 2147483647, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCloudGone(Cloud{true, c.x, 0.0, 0.0, 0.0}, c.width), c.gone) << c.x << " " << c.width;
    }
}

TEST(ApplesAndCloudsTest, CloudsOffTheTopOrBottomStay) {
    // Height plays no part: a cloud goes by its x alone, however far up or down it is.
    EXPECT_FALSE(IsCloudGone(Cloud{true, 100.0, -1e9, 0.0, 0.0}, kCloudWidthWithoutPicture));
    EXPECT_FALSE(IsCloudGone(Cloud{true, 100.0, 1e9, 0.0, 0.0}, kCloudWidthWithoutPicture));
    // The same width with x past the right limit, to show that the two answers above are not
    // simply what this width gives everywhere.
    EXPECT_TRUE(IsCloudGone(Cloud{true, 840.5, 0.0, 0.0, 0.0}, kCloudWidthWithoutPicture));
}

}  // namespace
