// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// PNG decoding through libpng's simplified API.
#include "platform/graphics/PngImage.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/files/RegularFile.h"
#include "platform/graphics/Blit.h"

namespace kit {
namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// libpng allocates a chunk's declared length before it finds the data missing, so a few
// broken bytes could ask for a gigabyte. An intact PNG never declares more than it holds.
bool ChunksFitInData(const unsigned char* data, std::size_t size) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kChunkHeader = 8;     // length and type: libpng allocates once it has these
    constexpr std::size_t kChunkOverhead = 12;  // and the CRC after the data
    std::size_t pos = kSignature;
    while (pos + kChunkHeader <= size) {
        const std::uint32_t length = BigEndian32(data + pos);
        if (size - pos < kChunkOverhead || length > size - pos - kChunkOverhead) return false;
        if (std::memcmp(data + pos + 4, "IEND", 4) == 0) return true;
        pos += kChunkOverhead + length;
    }
    return true;  // a file cut inside a chunk header: libpng reports it without allocating
}

}  // namespace

bool DecodePng(const unsigned char* data, std::size_t size, Image* out) {
    if (!data || !ChunksFitInData(data, size)) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    const long long pixels = static_cast<long long>(png.width) * png.height;
    if (png.width == 0 || png.height == 0 || png.width > kMaxPictureSide || png.height > kMaxPictureSide ||
        pixels > kMaxPicturePixels) {
        png_image_free(&png);
        return false;
    }
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // BGRA bytes are 0xAARRGGBB words on our little-endian targets.
    png.format = PNG_FORMAT_BGRA;
    // Without this libpng takes 16-bit samples as linear light and gamma-encodes them.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.hasAlpha = hasAlpha;
    image.pixels.resize(static_cast<std::size_t>(pixels));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    if (hasAlpha) graphics::FindVisibleColumns(image);
    *out = std::move(image);
    return true;
}

bool LoadPngFile(const char* path, Image* out) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path, kMaxPictureFileBytes, &bytes)) return false;
    return DecodePng(bytes.data(), bytes.size(), out);
}

}  // namespace kit
