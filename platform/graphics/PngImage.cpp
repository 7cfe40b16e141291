// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// PNG decoding through libpng's row-by-row reader.
#include "platform/graphics/PngImage.h"

#include <png.h>

#include <csetjmp>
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

struct Source {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->at) png_error(png, "cut short");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

// A broken file is simply not a picture: nothing is printed, the read gives up.
void GiveUp(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
};

// Reads up to the pixels and asks for every kind as 8-bit BGRA, which are 0xAARRGGBB words on
// our little-endian targets: palettes and grey expanded, a transparent colour as alpha, 16-bit
// samples rounded (not cut) to 8. No gamma is applied: a picture shows the colours it stores.
// Only plain locals live here, as libpng leaves through longjmp.
bool ReadHeader(png_structp png, png_infop info, Source* source, Header* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, ReadFromMemory);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    const int colour = png_get_color_type(png, info);
    header->hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == std::size_t{header->width} * 4;
}

// The pixels, every pass of an interlaced picture put in its place. What follows them is not
// read: a file that lost only its closing chunks still holds the whole picture.
bool ReadPixels(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

bool Decode(png_structp png, png_infop info, const unsigned char* data, std::size_t size, Image* out) {
    Source source{data, size, 0};
    Header header;
    if (!ReadHeader(png, info, &source, &header)) return false;
    const long long pixels = static_cast<long long>(header.width) * header.height;
    if (header.width == 0 || header.height == 0 || pixels > kMaxPicturePixels) return false;
    Image image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.hasAlpha = header.hasAlpha;
    image.pixels.resize(static_cast<std::size_t>(pixels));
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + std::size_t{y} * header.width);
    if (!ReadPixels(png, rows.data())) return false;
    if (image.hasAlpha) graphics::FindVisibleColumns(image);
    *out = std::move(image);
    return true;
}

}  // namespace

bool DecodePng(const unsigned char* data, std::size_t size, Image* out) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0 || !ChunksFitInData(data, size)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, Ignore);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    const bool decoded = info && Decode(png, info, data, size, out);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return decoded;
}

bool LoadPngFile(const char* path, Image* out) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path, kMaxPictureFileBytes, &bytes)) return false;
    return DecodePng(bytes.data(), bytes.size(), out);
}

}  // namespace kit
