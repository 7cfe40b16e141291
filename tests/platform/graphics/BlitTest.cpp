// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The pixel arithmetic of fills and picture copies: blend formulas, colour key, clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/Blit.h"

namespace kit::graphics {
namespace {

// Checks fills and picture copies against numbers worked out by hand or by a short formula, mostly
// on a screen of a single pixel so that clipping plays no part. DrawOne sends one source pixel
// through DrawImage and returns what the screen then holds; the additive tests do the same with
// FillRect. The later tests turn to geometry, with boxes and a small numbered picture pushed over
// the edges of an 8x6 screen, and a canvas whose rows lie further apart than its width.
Image Solid(int w, int h, std::uint32_t pixel, bool hasAlpha) {
    return Image{w, h, hasAlpha, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, pixel)};
}

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; }

// One picture pixel drawn over one screen pixel.
std::uint32_t DrawOne(std::uint32_t dst, std::uint32_t src, bool hasAlpha, bool transparent, Blend blend) {
    Image screen = Solid(1, 1, dst, false);
    DrawImage(CanvasOf(screen), 0, 0, Solid(1, 1, src, hasAlpha), transparent, blend);
    return screen.pixels[0];
}

// The added 127 rounds to the nearest value: s = 255 over d = 0 at a = 128 gives (32640 + 127) /
// 255 = 128.
std::uint32_t Reference(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    return (s * a + d * (255 - a) + 127) / 255;
}

TEST(Blit, AlphaBlendMatchesRoundedFormulaForEveryAlpha) {
    const std::uint32_t src[] = {0, 1, 128, 200, 255};
    const std::uint32_t dst[] = {0, 77, 254, 255};
    for (std::uint32_t a = 0; a <= 255; ++a)
        for (const std::uint32_t s : src)
            for (const std::uint32_t d : dst) {
                // Each channel gets its own pair of values, so channels that are swapped or that
                // carry into each other show up as a wrong colour.
                const std::uint32_t got =
                    DrawOne(Rgb(d, 255 - d, d / 2), (a << 24) | Rgb(s, 255 - s, s / 3), true, true, Blend{});
                ASSERT_EQ(got, Rgb(Reference(s, d, a), Reference(255 - s, 255 - d, a), Reference(s / 3, d / 2, a)))
                    << "a=" << a << " s=" << s << " d=" << d;
            }
}

TEST(Blit, AlphaExtremesSkipAndCopy) {
    EXPECT_EQ(DrawOne(0x123456, 0x00ABCDEF, true, true, Blend{}), 0x123456u);
    EXPECT_EQ(DrawOne(0x123456, 0xFFABCDEF, true, true, Blend{}), 0xABCDEFu);
}

TEST(Blit, TransparencyFlagAndAlphaKinds) {
    struct Case {
        std::uint32_t src;
        bool hasAlpha;
        bool transparent;
        std::uint32_t expected;
    };
    // The last row blends white over 0x40 at alpha 0x80: (255 * 128 + 64 * 127 + 127) / 255 = 160.
    const Case cases[] = {
        {0xFF000000, false, true, 0x404040},   // black left out of a picture without alpha
        {0xFF010000, false, true, 0x010000},   // nearly black is drawn
        {0xFF000000, false, false, 0x000000},  // opaque copy draws black
        {0x00FF8000, true, false, 0xFF8000},   // opaque copy ignores alpha
        {0x80FFFFFF, true, true, Rgb(160, 160, 160)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawOne(0x404040, c.src, c.hasAlpha, c.transparent, Blend{}), c.expected) << std::hex << c.src;
}

TEST(Blit, AdditiveFillAddsScaledColourAndSaturates) {
    struct Case {
        std::uint32_t dst;
        std::uint32_t color;
        int param;
        std::uint32_t expected;
    };
    // The colour is scaled by param / 255 with rounding before it is added: 0x80 at 128 gives (128
    // * 128 + 127) / 255 = 64, and 0x40 gives 32. Each channel stops at 255 by itself, so 0x10 +
    // 252 does not carry into its neighbour.
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 0, 0x000000},
        {0x000000, 0xFFFFFF, 1, 0x010101},
        {0x102030, 0xFFFFFF, 4, 0x142434},
        {0x102030, 0xFFFFFF, 252, Rgb(255, 255, 255)},
        {0x000000, 0xFFFFFF, 255, 0xFFFFFF},
        {0x000000, 0xFFFFFF, 256, 0xFFFFFF},  // clamped
        {0x000000, 0xFFFFFF, -5, 0x000000},   // clamped
        {0x0A0A0A, 0x804000, 128, Rgb(10 + 64, 10 + 32, 10)},
        {0xF0F0F0, 0x202020, 255, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        Image screen = Solid(1, 1, c.dst, false);
        FillRect(CanvasOf(screen), 0, 0, 1, 1, c.color, Blend{2, c.param});
        EXPECT_EQ(screen.pixels[0], c.expected) << "param " << c.param;
    }
}

TEST(Blit, WhiteAddedWithParamRaisesEveryChannelByExactlyParam) {
    for (int p = 0; p <= 255; ++p) {
        Image screen = Solid(1, 1, 0, false);
        FillRect(CanvasOf(screen), 0, 0, 1, 1, 0xFFFFFF, Blend{2, p});
        const auto u = static_cast<std::uint32_t>(p);
        // Scaling 255 by p / 255 gives back p with no rounding error, so a white veil has exactly
        // the strength asked for. The two checks after this hold pictures with and without alpha
        // to the same result.
        ASSERT_EQ(screen.pixels[0], Rgb(u, u, u));
        ASSERT_EQ(DrawOne(0, 0xFFFFFFFF, true, true, Blend{2, p}), Rgb(u, u, u));
        ASSERT_EQ(DrawOne(0, 0xFFFFFFFF, false, false, Blend{2, p}), Rgb(u, u, u));
    }
}

TEST(Blit, AdditivePictureWeighsByAlpha) {
    EXPECT_EQ(DrawOne(0x101010, 0x00FFFFFF, true, true, Blend{2, 255}), 0x101010u);
    EXPECT_EQ(DrawOne(0x101010, 0x80FFFFFF, true, true, Blend{2, 255}), Rgb(16 + 128, 16 + 128, 16 + 128));
    // Alpha and param are multiplied first: 128 * 128 / 255 rounds to 64, and white at that weight
    // adds 64. In the row before, param 255 leaves the alpha's 128 as it is.
    EXPECT_EQ(DrawOne(0x101010, 0x80FFFFFF, true, true, Blend{2, 128}), Rgb(16 + 64, 16 + 64, 16 + 64));
    EXPECT_EQ(DrawOne(0xF0F0F0, 0xFF808080, false, true, Blend{2, 255}), 0xFFFFFFu);
}

TEST(Blit, FillRectRightAndBottomEdgesExclusiveAndClipped) {
    struct Case {
        int x1, y1, x2, y2;
        int expectedCount;
    };
    // The rows with the limits of int have a width that does not fit in an int, so the box must be
    // clipped before its size is taken. An empty or reversed box, such as 4 to 2, draws nothing.
    const Case cases[] = {
        {1, 1, 3, 2, 2},
        {0, 0, 8, 6, 48},
        {-5, -5, 2, 2, 4},
        {6, 4, 100, 100, 4},
        {3, 3, 3, 5, 0},
        {4, 4, 2, 5, 0},
        {8, 0, 9, 6, 0},
        {-2147483647, 0, 2147483647, 1, 8},
        {-2147483647 - 1, 5, 1, 6, 1},
    };
    for (const Case& c : cases) {
        Image screen = Solid(8, 6, 0, false);
        FillRect(CanvasOf(screen), c.x1, c.y1, c.x2, c.y2, 0xABCDEF, Blend{});
        int count = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2;
                const std::uint32_t pixel = screen.pixels[static_cast<std::size_t>(y) * 8 + x];
                EXPECT_EQ(pixel, inside ? 0xABCDEFu : 0u) << x << "," << y;
                // The count is held to the table as well, so the expected area does not rest on
                // the inside test alone.
                count += pixel != 0;
            }
        EXPECT_EQ(count, c.expectedCount);
    }
}

TEST(Blit, PictureClippedAtEveryScreenEdge) {
    Image picture(Solid(4, 3, 0, true));
    // The pixels are numbered 1 to 12 row by row, so a shifted or skipped pixel is noticed, and 0
    // is left to mean untouched screen.
    for (int i = 0; i < 12; ++i)
        picture.pixels[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
    // At -2,-1 only the picture's last two columns and rows remain, so 7, 8, 11 and 12 land in the
    // top left corner. The positions -4,0 and 8,0 and 0,6 touch an edge from outside and must draw
    // nothing.
    const int positions[][2] = {{-2, -1},
                                {6, 4},
                                {-3, 5},
                                {7, -2},
                                {2, 2},
                                {-4, 0},
                                {8, 0},
                                {0, 6},
                                {-2147483647 - 1, 0},
                                {2147483647, 2147483647}};
    for (const auto& pos : positions) {
        Image screen = Solid(8, 6, 0, false);
        DrawImage(CanvasOf(screen), pos[0], pos[1], picture, true, Blend{});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                // Subtracting the smallest int would overflow an int, so the sum is done in 64
                // bits.
                const long long px = x - static_cast<long long>(pos[0]);
                const long long py = y - static_cast<long long>(pos[1]);
                const bool inside = px >= 0 && px < 4 && py >= 0 && py < 3;
                EXPECT_EQ(screen.pixels[static_cast<std::size_t>(y) * 8 + x],
                          inside ? static_cast<std::uint32_t>(py * 4 + px + 1) : 0u)
                    << "at " << pos[0] << "," << pos[1];
            }
    }
}

TEST(Blit, CanvasPitchIsHonoured) {
    std::vector<std::uint32_t> memory(10 * 2, 0x777777);
    // The canvas is 4 pixels wide but its rows start 10 apart. The six pixels after each row are
    // not part of it and must keep their value, even with a box far too large.
    const Canvas canvas{memory.data(), 4, 2, 10};
    FillRect(canvas, 0, 0, 100, 100, 0x010203, Blend{});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(memory[static_cast<std::size_t>(y) * 10 + x], x < 4 ? 0x010203u : 0x777777u);
}

}  // namespace
}  // namespace kit::graphics
