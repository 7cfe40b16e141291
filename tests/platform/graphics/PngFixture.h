// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Tiny PNG files made on the fly, so the picture tests need no game art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::test {

enum class PngKind { Rgba, Rgb, Palette, Grey };

struct PngFixture {
    PngKind kind = PngKind::Rgba;
    int width = 1;
    int height = 1;
    int bitDepth = 8;
    // Row-major samples, as many per pixel as the kind has channels (one palette index
    // or grey level, three for RGB, four for RGBA).
    std::vector<std::uint16_t> samples;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB per entry
    // tRNS: the alpha of each palette entry, or the one grey level that is transparent.
    std::vector<int> transparency;
};

std::vector<unsigned char> EncodePng(const PngFixture& fixture);
// Writes `bytes` to a fresh file in the test's temporary folder and returns its path.
std::string WriteTempFile(const std::string& name, const std::vector<unsigned char>& bytes);

}  // namespace kit::test
