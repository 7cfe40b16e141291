// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The block-wise pixel loops against plain per-pixel formulas, on random pictures and screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/graphics/Blit.h"

namespace kit::graphics {
namespace {

// Draws the same random pictures and boxes twice, once through DrawImage or FillRect and once
// through a slow reference that works out each channel on its own, and compares the screens pixel
// for pixel. ReferencePixel holds the formulas, and ReferenceDraw adds the clipping and chooses
// between alpha and colour key. Each comparison starts from two copies of one random screen, so a
// difference can only come from the drawing. The last two tests look at the column spans found by
// FindVisibleColumns.
std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 255u; }
// Divides by 255 to the nearest whole number: 127 gives 0 and 128 gives 1.
std::uint32_t Round255(std::uint32_t x) { return (x + 127u) / 255u; }

// One pixel as the kit's formulas define it, channel by channel.
std::uint32_t ReferencePixel(std::uint32_t d, std::uint32_t s, bool alpha, bool key, int mode, std::uint32_t p) {
    const std::uint32_t a = s >> 24;
    std::uint32_t out = 0;
    // Only the three colour bytes are computed, so the top byte of the result stays 0.
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t sc = Channel(s, shift);
        const std::uint32_t dc = Channel(d, shift);
        std::uint32_t c = 0;
        // Adding comes before the colour key because a black source adds 0 and leaves the screen
        // as it was either way. With a = 128 and p = 128 the weight is Round255(16384) = 64, so a
        // source channel of 255 adds 64.
        if (mode == kBlendAdd)
            c = std::min(255u, dc + Round255(sc * (alpha ? Round255(a * p) : p)));
        else if (alpha)
            c = Round255(sc * a + dc * (255u - a));
        else if (key)
            c = (s & 0xFFFFFFu) != 0 ? sc : dc;
        else
            c = sc;
        out |= c << shift;
    }
    return out;
}

void ReferenceDraw(Image& screen, int x, int y, const Image& picture, bool transparent, Blend blend) {
    const bool alpha = transparent && picture.hasAlpha;
    const bool key = transparent && !picture.hasAlpha;
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            // Widened before the addition, so that a position near the limits of int cannot
            // overflow.
            const long long sx = static_cast<long long>(x) + px;
            const long long sy = static_cast<long long>(y) + py;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            std::uint32_t& d = screen.pixels[static_cast<std::size_t>(sy * screen.width + sx)];
            d = ReferencePixel(d, picture.pixels[static_cast<std::size_t>(py) * picture.width + px], alpha, key,
                               blend.mode, static_cast<std::uint32_t>(blend.param));
        }
}

// Pictures like the game's: transparent margins, opaque middles, a few soft edge pixels.
Image RandomPicture(std::mt19937& random, int width, int height, bool hasAlpha) {
    Image picture{width, height, hasAlpha, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    std::uniform_int_distribution<std::uint32_t> byte(0, 255);
    std::uniform_int_distribution<int> column(0, width);
    for (int y = 0; y < height; ++y) {
        // Both ends run from 0 to width inclusive, so a row's middle can be empty or fill the
        // whole row.
        int from = column(random);
        int to = column(random);
        if (from > to) std::swap(from, to);
        for (int x = 0; x < width; ++x) {
            std::uint32_t a = 255;
            if (hasAlpha) {
                const std::uint32_t kind = byte(random) % 8;
                // In the margins about one pixel in eight gets a random alpha. In the middle five
                // kinds of eight are opaque, one is clear and two are random, so runs of equal
                // alpha are broken up at odd places.
                a = x < from || x >= to ? (kind == 0 ? byte(random) : 0u)
                    : kind < 5          ? 255u
                    : kind == 5         ? 0u
                                        : byte(random);
            }
            // About a fifth of the pixels are pure black, which the colour key leaves out.
            const std::uint32_t rgb =
                byte(random) % 5 == 0 ? 0u : (byte(random) << 16) | (byte(random) << 8) | byte(random);
            picture.pixels[static_cast<std::size_t>(y) * width + x] = (a << 24) | rgb;
        }
    }
    return picture;
}

Image RandomScreen(std::mt19937& random, int width, int height) {
    Image screen{width, height, false, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    std::uniform_int_distribution<std::uint32_t> rgb(0, 0xFFFFFF);
    // Some white pixels are mixed in, since any light added to them has to saturate.
    for (std::uint32_t& pixel : screen.pixels) pixel = rgb(random) % 9 == 0 ? 0xFFFFFFu : rgb(random);
    return screen;
}

TEST(BlitReference, PicturesMatchPerPixelFormulasEverywhere) {
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> side(1, 41);
    std::uniform_int_distribution<int> param(0, 255);
    for (int round = 0; round < 600; ++round) {
        const int w = side(random);
        const int h = side(random) / 2 + 1;
        // The choices below repeat every 4, 3 and 5 rounds. These periods share no factor, so 60
        // rounds meet every combination and 600 meet each one ten times.
        const bool hasAlpha = round % 4 != 0;
        Image picture = RandomPicture(random, w, h, hasAlpha);
        // Every third round leaves the spans unfound, as the result must be the same with and
        // without them.
        if (round % 3 != 0) FindVisibleColumns(picture);
        const int screenW = 37;
        const int screenH = 23;
        // The range reaches two pixels past the point where the picture has left the screen on
        // either side, so fully hidden, cut and whole pictures all turn up.
        std::uniform_int_distribution<int> position(-w - 2, screenW + 2);
        std::uniform_int_distribution<int> row(-h - 2, screenH + 2);
        const int x = position(random);
        const int y = row(random);
        const bool transparent = round % 5 != 1;
        const Blend blend = round % 3 == 2 ? Blend{kBlendAdd, param(random)} : Blend{};
        Image screen = RandomScreen(random, screenW, screenH);
        Image expected = screen;
        DrawImage(CanvasOf(screen), x, y, picture, transparent, blend);
        ReferenceDraw(expected, x, y, picture, transparent, blend);
        ASSERT_EQ(screen.pixels, expected.pixels)
            << "round " << round << ": " << w << "x" << h << " at " << x << "," << y << " alpha " << hasAlpha
            << " transparent " << transparent << " mode " << blend.mode << " param " << blend.param;
    }
}

TEST(BlitReference, WideSpritesOverAWholeScreenMatch) {
    std::mt19937 random(7);
    Image screen = RandomScreen(random, 640, 48);
    Image expected = screen;
    for (int i = 0; i < 12; ++i) {
        // Widths grow from 64 to 207. The first picture hangs over the left and top edges and the
        // last, at 543,23, over the right and bottom ones. Neighbours overlap, so later pictures
        // blend over earlier results.
        Image picture = RandomPicture(random, 64 + 13 * i, 30, true);
        FindVisibleColumns(picture);
        const int x = -40 + 53 * i;
        DrawImage(CanvasOf(screen), x, i * 3 - 10, picture, true, Blend{});
        ReferenceDraw(expected, x, i * 3 - 10, picture, true, Blend{});
    }
    EXPECT_EQ(screen.pixels, expected.pixels);
}

TEST(BlitReference, AdditiveFillsMatchPerPixelFormula) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> coordinate(-5, 45);
    std::uniform_int_distribution<std::uint32_t> rgb(0, 0xFFFFFF);
    std::uniform_int_distribution<int> param(0, 255);
    for (int round = 0; round < 300; ++round) {
        Image screen = RandomScreen(random, 39, 17);
        Image expected = screen;
        // The corners are not sorted. When x2 <= x1 or y2 <= y1 the loops below run over nothing,
        // and FillRect must leave the screen alone too.
        const int x1 = coordinate(random);
        const int x2 = coordinate(random);
        const int y1 = coordinate(random) / 2;
        const int y2 = coordinate(random) / 2;
        const std::uint32_t color = round % 4 == 0 ? 0xFFFFFFu : rgb(random);
        const int p = param(random);
        FillRect(CanvasOf(screen), x1, y1, x2, y2, color, Blend{kBlendAdd, p});
        for (int y = std::max(y1, 0); y < std::min(y2, 17); ++y)
            for (int x = std::max(x1, 0); x < std::min(x2, 39); ++x) {
                std::uint32_t& d = expected.pixels[static_cast<std::size_t>(y) * 39 + x];
                d = ReferencePixel(d, 0xFF000000u | color, false, false, kBlendAdd, static_cast<std::uint32_t>(p));
            }
        ASSERT_EQ(screen.pixels, expected.pixels) << "round " << round;
    }
}

TEST(BlitReference, VisibleColumnsBoundTheNonTransparentPixels) {
    // Only alpha decides: in the first row the white pixel with alpha 0 is outside and the black
    // one with alpha 1 inside, which gives columns 1 to 4, end exclusive. The clear pixel between
    // them stays in the span.
    Image picture{
        5, 3, true, {0x00FFFFFF, 0x01000000, 0, 0xFF000000, 0, 0, 0, 0, 0, 0, 0x80000000, 0, 0, 0, 0x00123456}};
    FindVisibleColumns(picture);
    ASSERT_EQ(picture.visible.size(), 3u);
    EXPECT_EQ(picture.visible[0].first, 1);
    EXPECT_EQ(picture.visible[0].end, 4);
    EXPECT_EQ(picture.visible[1].first, picture.visible[1].end);
    EXPECT_EQ(picture.visible[2].first, 0);
    EXPECT_EQ(picture.visible[2].end, 1);
}

TEST(BlitReference, VisibleColumnsWidenToWholeBlocksWhereTheRowHasRoom) {
    std::mt19937 random(5);
    for (int w = 1; w <= 40; ++w) {
        Image picture = RandomPicture(random, w, 16, true);
        FindVisibleColumns(picture);
        for (int y = 0; y < picture.height; ++y) {
            const VisibleColumns span = picture.visible[static_cast<std::size_t>(y)];
            ASSERT_LE(span.first, span.end);
            ASSERT_LE(span.end, w);
            const int length = span.end - span.first;
            // A span of 9 columns would need 16. In a picture 20 wide it must have been widened to
            // a multiple of 8, while in one 12 wide there is no room and its length is left open.
            if (length > 0 && (length + 7) / 8 * 8 <= w) {
                EXPECT_EQ(length % 8, 0) << w << " row " << y;
            }
            for (int x = 0; x < w; ++x) {
                // Whatever lies outside the span must be fully clear, or skipping it would lose
                // visible pixels. The reverse is not asked, because widening takes in clear
                // pixels.
                if (x < span.first || x >= span.end) {
                    ASSERT_EQ(picture.pixels[static_cast<std::size_t>(y) * w + x] >> 24, 0u) << w << " row " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kit::graphics
