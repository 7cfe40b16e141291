// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A picture in memory: 32-bit pixels 0xAARRGGBB, straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The columns [first, end) of one picture row outside which every alpha is 0.
struct VisibleColumns {
    std::uint16_t first = 0;
    std::uint16_t end = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // false: every pixel's alpha is 255, and pure black counts as transparent
    std::vector<std::uint32_t> pixels;
    // One entry per row once worked out (kit::graphics::FindVisibleColumns), so that alpha
    // drawing skips the transparent margins; empty means every column may show. Stale if
    // the pixels change afterwards.
    std::vector<VisibleColumns> visible = {};
};

}  // namespace kit
