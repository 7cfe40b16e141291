// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writing the tests' PNG files with libpng's full API (tRNS and 16-bit included).
#include "PngFixture.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "tests/support/Fixtures.h"

namespace kit::test {
namespace {

// Samples per pixel for a kind. Palette and Grey share the default of one, an index or a level.
// This must agree with ColorType, from which libpng works out how long a row is.
int Channels(PngKind kind) {
    switch (kind) {
        case PngKind::Rgba:
            return 4;
        case PngKind::Rgb:
            return 3;
        default:
            return 1;
    }
}

int ColorType(PngKind kind) {
    switch (kind) {
        case PngKind::Rgba:
            return PNG_COLOR_TYPE_RGBA;
        case PngKind::Rgb:
            return PNG_COLOR_TYPE_RGB;
        case PngKind::Palette:
            return PNG_COLOR_TYPE_PALETTE;
        default:
            return PNG_COLOR_TYPE_GRAY;
    }
}

// The write callback for libpng. The io pointer is the vector handed to png_set_write_fn, and
// since output arrives in pieces, each piece goes on the end.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

std::vector<unsigned char> EncodePng(const PngFixture& f) {
    std::vector<unsigned char> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports a failure by jumping back here, where setjmp
    // then returns non-zero. The structs are freed before the failure becomes a C++ exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode the test PNG");
    }
    png_set_write_fn(png, &bytes, Append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(f.width), static_cast<png_uint_32>(f.height), f.bitDepth,
                 ColorType(f.kind), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // The casts keep the low byte after each shift, so 0x112233 becomes red 0x11, green 0x22 and
    // blue 0x33.
    for (const std::uint32_t c : f.palette)
        palette.push_back(
            png_color{static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // A palette may have fewer alphas than colours. PNG treats the rest as opaque, so {0, 128}
    // over three colours leaves the third at 255.
    std::vector<png_byte> alphas(f.transparency.begin(), f.transparency.end());
    png_color_16 grey{};
    if (f.kind == PngKind::Palette && !alphas.empty())
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    if (f.kind == PngKind::Grey && !f.transparency.empty()) {
        // The grey level is taken from the fixture rather than from alphas, where it has already
        // been cut to 8 bits.
        grey.gray = static_cast<png_uint_16>(f.transparency[0]);
        png_set_tRNS(png, info, nullptr, 0, &grey);
    }
    // This writes the header chunks, so the palette and transparency must be set before it.
    png_write_info(png, info);
    if (f.bitDepth == 16) png_set_swap(png);  // our samples are host-order words
    const std::size_t rowSamples = static_cast<std::size_t>(f.width) * Channels(f.kind);
    // A 16-bit sample takes two bytes: a row of two RGBA pixels has 8 samples and fills 16 bytes.
    std::vector<png_byte> row(rowSamples * (f.bitDepth == 16 ? 2 : 1));
    for (int y = 0; y < f.height; ++y) {
        for (std::size_t i = 0; i < rowSamples; ++i) {
            // The index is not checked, so the fixture must supply width x height x channels
            // samples.
            const std::uint16_t s = f.samples[static_cast<std::size_t>(y) * rowSamples + i];
            if (f.bitDepth == 16)
                std::memcpy(&row[2 * i], &s, 2);
            else
                row[i] = static_cast<png_byte>(s);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string WriteTempFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::filesystem::path path = fixtures::TempFile(name);
    fixtures::WriteBytes(path, bytes);
    return path.string();
}

}  // namespace kit::test
