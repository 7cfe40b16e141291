// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Sky and ground keyframes through one day, and the interpolation between them.
#include "stage/SkyColors.h"

#include <cstddef>

namespace {

struct Keyframe {
    int frame;
    std::array<int, 3> sky;
    std::array<int, 3> ground;
};

constexpr std::array<Keyframe, 8> kKeyframes{{
    {0, {163, 253, 253}, {159, 219, 4}},   // morning
    {2000, {80, 152, 246}, {60, 154, 0}},  // day
    {3200, {80, 152, 246}, {60, 154, 0}},
    {6000, {255, 149, 42}, {135, 149, 0}},  // evening
    {8800, {48, 9, 106}, {67, 106, 0}},     // night
    {9800, {48, 9, 106}, {67, 106, 0}},
    {10420, {163, 253, 253}, {159, 219, 4}},  // morning again
    {99999, {163, 253, 253}, {159, 219, 4}},
}};

constexpr std::size_t kOutOfDayRow = 6;

Rgb Blend(const std::array<int, 3>& start, const std::array<int, 3>& target, double t) {
    Rgb result{};
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = start[i] * (1.0 - t) + target[i] * t;
    return result;
}

}  // namespace

SkyColors SkyColorsAt(int frame) {
    std::size_t from = kOutOfDayRow;
    std::size_t to = kOutOfDayRow;
    double t = 0.0;
    // A frame on a keyframe belongs to the interval that ends there.
    for (std::size_t h = 1; h < kKeyframes.size(); ++h) {
        if (kKeyframes[h - 1].frame <= frame && frame <= kKeyframes[h].frame) {
            from = h - 1;
            to = h;
            const int elapsed = frame - kKeyframes[from].frame;
            const int length = kKeyframes[to].frame - kKeyframes[from].frame;
            t = static_cast<double>(elapsed) / static_cast<double>(length);
            break;
        }
    }
    return {Blend(kKeyframes[from].sky, kKeyframes[to].sky, t),
            Blend(kKeyframes[from].ground, kKeyframes[to].ground, t)};
}
