// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Pixel counts in the shots of lorimell-sim (see ScreenPixels.h).
#include "tests/hardening/ScreenPixels.h"

#include <cstdint>
#include <vector>

#include "tests/support/Fixtures.h"

namespace hardening {
namespace {

// Counts the pixels of a shot that pass a colour test inside a fixed rectangle. The two public
// functions supply the rectangle and the colour limits; the shared template decodes the PNG and
// scans row by row. Right and bottom are exclusive, and the rectangle must lie within the picture,
// since nothing clips it.
template <class Test>
int CountPixels(const std::filesystem::path& shot, int left, int top, int right, int bottom, Test test) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
    if (pixels.empty()) return -1;
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF00FFFF gives 0,
            // 255, 255, which passes as cyan.
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            count +=
                test(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF))
                    ? 1
                    : 0;
        }
    return count;
}

}  // namespace

int CyanMenuPixels(const std::filesystem::path& shot) {
    return CountPixels(shot, 80, 340, 300, 372, [](int r, int g, int b) { return r < 60 && g > 200 && b > 200; });
}

int WhitePromptPixels(const std::filesystem::path& shot) {
    return CountPixels(shot, 100, 440, 540, 472, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; });
}

}  // namespace hardening
