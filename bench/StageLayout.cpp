// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Positions of the busy stage moment, frame by frame.
#include "bench/StageLayout.h"

namespace bench {
namespace {

constexpr int kScreenW = 640;
constexpr int kCloudW = 200;
constexpr int kAppleSide = 64;
constexpr int kGirlW = 70;
constexpr int kGirlH = 80;

int Wrap(long long value, int period) { return static_cast<int>(((value % period) + period) % period); }

}  // namespace

StageLayout LayoutAt(long long frame) {
    StageLayout layout;
    // The girl paces along the ground; the arrow marks her from above.
    const int walk = Wrap(frame * 4, 2 * (kScreenW - kGirlW));
    layout.girl = {walk < kScreenW - kGirlW ? walk : 2 * (kScreenW - kGirlW) - walk, kGroundTop - kGirlH};
    layout.arrow = {layout.girl.x + kGirlW / 2 - 58, layout.girl.y - 64};
    // Clouds cross the whole width and beyond, so some are clipped at either edge.
    for (int i = 0; i < kCloudsPerLayer; ++i) {
        layout.backClouds[i] = {Wrap(frame + i * 280, kScreenW + kCloudW) - kCloudW, 20 + 40 * i};
        layout.frontClouds[i] = {Wrap(frame * 2 + i * 280 + 140, kScreenW + kCloudW) - kCloudW, 60 + 30 * i};
    }
    // Apples spread over the width, each at its own height, falling at 3 pixels a frame.
    for (int i = 0; i < kApples; ++i)
        layout.apples[i] = {8 + Wrap(i * 197, kScreenW - kAppleSide - 16),
                            Wrap(i * 53 + frame * 3, kGroundTop) - kAppleSide / 2};
    layout.text = {10, 10};
    return layout;
}

}  // namespace bench
