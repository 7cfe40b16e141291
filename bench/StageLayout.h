// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A busy moment of the stage, the same for every renderer: where everything is in one frame.
#pragma once

#include <array>

namespace bench {

constexpr int kApples = 30;
constexpr int kCloudsPerLayer = 3;
constexpr int kGroundTop = 380;
constexpr int kFadeParam = 128;  // halfway through the miss fade
constexpr int kAppleCount = 17;  // the number shown as "%3d Apples"

struct Point {
    int x = 0;
    int y = 0;
};

struct StageLayout {
    Point girl;
    Point arrow;
    std::array<Point, kCloudsPerLayer> backClouds;
    std::array<Point, kCloudsPerLayer> frontClouds;
    std::array<Point, kApples> apples;
    Point text;
};

// The layout `frame` passes into the busy moment: apples falling, clouds drifting (some
// partly off the screen), the girl walking. Cheap, so that it stands for the stage's update.
StageLayout LayoutAt(long long frame);

// Which parts of the frame are drawn, to see where the time goes.
enum Part : unsigned {
    kFills = 1,
    kSprites = 2,  // girl, arrow, clouds, apples
    kText = 4,
    kFade = 8,
    kFrame = kFills | kSprites | kText,
};

}  // namespace bench
