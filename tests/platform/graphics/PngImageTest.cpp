// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoding the PNG kinds the game's pictures may come in, and refusing broken ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PngFixture.h"
#include "platform/graphics/PngImage.h"

namespace kit {
namespace {

using test::PngFixture;
using test::PngKind;

// One fixture with the result its decoding must give; the name labels a failure.
struct KindCase {
    const char* name;
    PngFixture fixture;
    bool hasAlpha;
    std::vector<std::uint32_t> pixels;
};

TEST(PngImage, DecodesEveryKindToStraightArgb) {
    // Straight alpha keeps the colour under a transparent pixel: 10, 20, 30 with alpha 0 gives
    // 0x000A141E. Grey level 7 matches its tRNS value and turns transparent, while 200 (0xC8)
    // stays opaque. In the 16-bit cases 0x8080 comes down to 0x80.
    const KindCase cases[] = {
        {"rgba", {PngKind::Rgba, 2, 1, 8, {255, 0, 0, 255, 10, 20, 30, 0}, {}, {}}, true, {0xFFFF0000, 0x000A141E}},
        {"rgb", {PngKind::Rgb, 2, 1, 8, {0, 0, 0, 1, 2, 3}, {}, {}}, false, {0xFF000000, 0xFF010203}},
        {"palette+tRNS",
         {PngKind::Palette, 3, 1, 8, {0, 1, 2}, {0x112233, 0x445566, 0x778899}, {0, 128}},
         true,
         {0x00112233, 0x80445566, 0xFF778899}},
        {"palette", {PngKind::Palette, 2, 1, 8, {1, 0}, {0x112233, 0x445566}, {}}, false, {0xFF445566, 0xFF112233}},
        {"grey+tRNS", {PngKind::Grey, 2, 1, 8, {7, 200}, {}, {7}}, true, {0x00070707, 0xFFC8C8C8}},
        {"rgba16",
         {PngKind::Rgba, 2, 1, 16, {0xFFFF, 0x8080, 0, 0xFFFF, 0, 0, 0xFFFF, 0x8080}, {}, {}},
         true,
         {0xFFFF8000, 0x800000FF}},
        {"grey16", {PngKind::Grey, 1, 1, 16, {0x8080}, {}, {}}, false, {0xFF808080}},
    };
    for (const KindCase& c : cases) {
        const std::vector<unsigned char> bytes = test::EncodePng(c.fixture);
        // A new image for each case keeps a result from carrying over into the next one.
        Image image;
        ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), &image)) << c.name;
        EXPECT_EQ(image.width, c.fixture.width) << c.name;
        EXPECT_EQ(image.height, c.fixture.height) << c.name;
        EXPECT_EQ(image.hasAlpha, c.hasAlpha) << c.name;
        EXPECT_EQ(image.pixels, c.pixels) << c.name;
    }
}

std::vector<unsigned char> SmallPng() {
    // Two by two RGB pixels need 12 samples, here all 9.
    return test::EncodePng({PngKind::Rgb, 2, 2, 8, std::vector<std::uint16_t>(12, 9), {}, {}});
}

// The PNG's IHDR with new dimensions and a matching CRC, so only our own limit can refuse it.
std::vector<unsigned char> WithDimensions(std::vector<unsigned char> png, std::uint32_t w, std::uint32_t h) {
    // PNG numbers are big-endian, so 8193 (0x2001) is written as the bytes 00 00 20 01.
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    // Eight signature bytes, four of chunk length and four of chunk type put the width at offset
    // 16 and the height at 20.
    put(16, w);
    put(20, h);
    // The checksum covers the 4 type bytes and 13 data bytes of IHDR, offsets 12 to 28, and is
    // stored right after them at 29.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 12; i < 29; ++i) {  // chunk type and data
        crc ^= png[i];
        // When the low bit is 1, 0u - 1 is all ones and the polynomial is mixed in; when it is 0
        // the mask is zero and only the shift remains.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}

TEST(PngImage, RefusesBrokenAndAbsurdFiles) {
    const std::vector<unsigned char> good = SmallPng();
    std::vector<unsigned char> corrupt = good;
    // XOR with a non-zero value always changes the byte, whatever it held.
    corrupt[corrupt.size() / 2] ^= 0x5A;
    // The last case keeps both sides well below 8193 but comes to 16,785,409 pixels, just over
    // 4096 x 4096.
    const std::vector<unsigned char> cases[] = {
        {},
        {good.begin(), good.begin() + 8},
        {good.begin(), good.end() - 20},
        corrupt,
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
        WithDimensions(good, 8193, 1),
        WithDimensions(good, 1, 8193),
        WithDimensions(good, 4097, 4097),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Image image;
        // The marker shows that a refused decode leaves the caller's image untouched.
        image.width = 123;
        EXPECT_FALSE(DecodePng(cases[i].data(), cases[i].size(), &image)) << "case " << i;
        EXPECT_EQ(image.width, 123) << "case " << i;
    }
    Image image;
    // Writing the true dimensions back must still decode, which proves that the patched checksum
    // is right and not itself the reason the oversized cases fail.
    const std::vector<unsigned char> sane = WithDimensions(good, 2, 2);
    EXPECT_TRUE(DecodePng(sane.data(), sane.size(), &image));
}

}  // namespace
}  // namespace kit
