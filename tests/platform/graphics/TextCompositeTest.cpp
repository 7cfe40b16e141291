// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Text compositing against the plain rounded formula, on random body and edge coverage.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/text/TextComposite.h"

namespace kit::text {
namespace {

std::uint32_t Reference(std::uint32_t f, std::uint32_t o, Color color, Color edge) {
    const std::uint32_t a = f + (o * (255u - f) + 127u) / 255u;
    if (a == 0) return 0;
    std::uint32_t pixel = a << 24;
    for (int shift = 0; shift <= 16; shift += 8)
        pixel |= ((((color >> shift) & 255u) * f + ((edge >> shift) & 255u) * (a - f) + a / 2) / a) << shift;
    return pixel;
}

// Glyphs are mostly empty or solid, with soft pixels along their outlines.
std::uint8_t Coverage(std::mt19937& random) {
    const std::uint32_t v = random() % 1024;
    return v < 400 ? 0 : v < 700 ? 255 : static_cast<std::uint8_t>(v % 256);
}

TEST(TextComposite, MatchesRoundedMixForEveryCoverage) {
    std::mt19937 random(3);
    const Color colors[][2] = {{0xFFFFFF, 0x000000}, {0x123456, 0xFEDCBA}, {0xFF00FF00, 0x00FF00FF}};
    for (const auto& pair : colors) {
        Image image{257, 256, true, std::vector<std::uint32_t>(257u * 256u)};
        std::vector<std::uint8_t> body(image.pixels.size());
        std::vector<std::uint8_t> rim(image.pixels.size());
        for (std::size_t i = 0; i < body.size(); ++i) {
            // Every (f, o) pair once, then random ones like real glyphs.
            body[i] = i < 65536 ? static_cast<std::uint8_t>(i >> 8) : Coverage(random);
            rim[i] = i < 65536 ? static_cast<std::uint8_t>(i & 255) : Coverage(random);
        }
        CompositeText(body, rim, pair[0], pair[1], &image);
        for (std::size_t i = 0; i < body.size(); ++i)
            ASSERT_EQ(image.pixels[i], Reference(body[i], rim[i], pair[0], pair[1]))
                << "f=" << int{body[i]} << " o=" << int{rim[i]};
    }
}

}  // namespace
}  // namespace kit::text
