// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The pixel loops in a page's screen order: every drawing leaves bytes R, G, B and an opaque A.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/Blit.h"
#include "platform/graphics/ScreenOrder.h"

namespace kit::graphics {
namespace {

// A block of 8 and one pixel more, so that both the vector and the one-by-one loops draw.
constexpr int kWidth = 9;

struct Case {
    const char* name;
    std::uint32_t picture;  // 0xAARRGGBB; 0 with a fill
    bool hasAlpha;
    bool transparent;
    Blend blend;
    Color fill;
    Color background;
    Color expected;
};

std::array<std::uint8_t, 4> BytesOf(std::uint32_t pixel) {
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &pixel, bytes.size());
    return bytes;
}

TEST(CanvasOrder, EveryDrawingLeavesRgbAndOpaqueAlpha) {
    const Case cases[] = {
        {"fill", 0, false, false, {}, 0x123456, 0x000000, 0x123456},
        {"additive fill", 0, false, false, {kBlendAdd, 255}, 0x102030, 0x405060, 0x507090},
        {"opaque copy", 0xFF123456, false, false, {}, 0, 0x000000, 0x123456},
        {"colour key", 0xFF123456, false, true, {}, 0, 0x000000, 0x123456},
        {"colour key's black left out", 0xFF000000, false, true, {}, 0, 0x405060, 0x405060},
        // (255*128 + 127) / 255 = 128 of red; (255*127 + 127) / 255 = 127 of blue
        {"alpha blend", 0x80FF0000, true, true, {}, 0, 0x0000FF, 0x80007F},
        {"alpha copy", 0xFF123456, true, true, {}, 0, 0x0000FF, 0x123456},
        {"additive picture", 0xFF102030, false, false, {kBlendAdd, 255}, 0, 0x405060, 0x507090},
        {"additive alpha picture", 0xFF102030, true, true, {kBlendAdd, 255}, 0, 0x405060, 0x507090},
    };
    for (const Case& c : cases) {
        Image screen{kWidth, 1, false, std::vector<std::uint32_t>(kWidth, ScreenPixel(c.background))};
        const Canvas canvas = CanvasOf(screen);
        if (c.picture == 0) {
            FillRect(canvas, 0, 0, kWidth, 1, c.fill, c.blend);
        } else {
            Image picture{kWidth, 1, c.hasAlpha, std::vector<std::uint32_t>(kWidth, c.picture)};
            ToScreenOrder(picture.pixels);
            DrawImage(canvas, 0, 0, picture, c.transparent, c.blend);
        }
        const std::array<std::uint8_t, 4> expected{static_cast<std::uint8_t>(c.expected >> 16),
                                                   static_cast<std::uint8_t>(c.expected >> 8),
                                                   static_cast<std::uint8_t>(c.expected), 255};
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(BytesOf(screen.pixels[static_cast<std::size_t>(x)]), expected) << c.name << ", pixel " << x;
            EXPECT_EQ(RgbOf(screen.pixels[static_cast<std::size_t>(x)]), c.expected) << c.name << ", pixel " << x;
        }
    }
}

}  // namespace
}  // namespace kit::graphics
