// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Rules for apples and clouds in play: the catch test and the cloud margins.
#include "stage/ApplesAndClouds.h"

#include <cstdint>

#include "stage/FrameMath.h"

AppleFate JudgeApple(const Apple& apple, int playerX, int playerY) {
    // In 64 bits: an apple far off screen saturates to the int limits, and those distances
    // would overflow an int. Comparing dx^2 with 4096 - dy^2 keeps even two such squares
    // from overflowing their sum.
    const std::int64_t dx = std::int64_t{playerX} + 35 - TruncToInt(apple.x) - 32;
    const std::int64_t dy = std::int64_t{playerY} + 50 - TruncToInt(apple.y) - 32;
    if (dx * dx < 4096 - dy * dy) return AppleFate::Caught;
    if (apple.y > 480.0) return AppleFate::Missed;
    return AppleFate::Stays;
}

bool IsCloudGone(const Cloud& cloud, int cloudWidth) {
    if (cloudWidth + cloud.x < 0.0) return true;
    // The right-hand limit, a whole width beyond the screen, is summed as an integer; 64
    // bits keep a huge picture width from overflowing, and the double holds it exactly.
    return cloud.x > static_cast<double>(std::int64_t{cloudWidth} + 640);
}
