// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fixture files for the tests: any bytes, PNG pictures, and a whole game folder.
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <stdexcept>

#include "tests/support/WavFile.h"

namespace fixtures {

// Libpng is given the dimensions but not the length of the buffer, so `argb` must hold at least
// width * height pixels or the write reads past its end.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint32_t>& argb) {
    std::filesystem::create_directories(path.parent_path());
    std::vector<unsigned char> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        // Each cast keeps only the low byte of the shifted pixel, so 0xFF203040 becomes the bytes
        // 20 30 40 FF, the order PNG_FORMAT_RGBA names on any byte order of machine.
        rgba[i * 4 + 0] = static_cast<unsigned char>(argb[i] >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(argb[i] >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(argb[i]);
        rgba[i * 4 + 3] = static_cast<unsigned char>(argb[i] >> 24);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are packed with no padding between them.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path.string());
}

void WriteSolidPng(const std::filesystem::path& path, int width, int height, std::uint32_t argb) {
    // The cast comes before the multiplication, so the pixel count is worked out in size_t and not
    // in int.
    WritePng(path, width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb));
}

std::vector<std::uint32_t> ReadPng(const std::filesystem::path& path, int* width, int* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Set after the header is read, since that call fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. Libpng then converts grey, palette or opaque pictures
    // to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
    // On either failure `width` and `height` are left untouched, so callers must check for an
    // empty result before using them.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return {};
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    std::vector<std::uint32_t> argb(rgba.size() / 4);
    // The bytes are widened to 32 bits before shifting: as a plain int, an alpha of 0x80 or more
    // would not fit after a shift by 24.
    for (std::size_t i = 0; i < argb.size(); ++i)
        argb[i] = (std::uint32_t{rgba[i * 4 + 3]} << 24) | (std::uint32_t{rgba[i * 4]} << 16) |
                  (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    return argb;
}

void WriteGameData(const std::filesystem::path& dir) {
    const std::filesystem::path image = dir / "data/image";
    WriteSolidPng(image / "title.png", 640, 480, 0xFF203040);
    WriteSolidPng(image / "GameOver.png", 640, 480, 0xFF400000);
    WriteSolidPng(image / "clear.png", 640, 480, 0xFF004000);
    WriteSolidPng(image / "lorimell_left.png", 70, 80, 0xFFFF8000);
    WriteSolidPng(image / "lorimell_right.png", 70, 80, 0xFF00FF80);
    WriteSolidPng(image / "apple.png", 64, 64, 0xFFFF0000);
    // The one picture here that is not opaque: its alpha is 0xC0, or 192 of 255.
    WriteSolidPng(image / "cloud.png", 200, 100, 0xC0FFFFFF);
    WriteSolidPng(image / "allow.png", 116, 60, 0xFFFFFF00);
    WriteSolidPng(image / "extra.png", 100, 32, 0xFF8000FF);
    // 44100 stereo frames at 44100 Hz make each sound exactly one second long.
    for (const char* sound :
         {"bgm/title.mp3", "bgm/stage.mp3", "bgm/ending.mp3", "bgm/gameover.mp3", "sound/decision.mp3",
          "sound/cancel.mp3", "sound/clear.mp3", "sound/item_get.wav", "sound/miss.wav"})
        WriteWav(dir / "data" / sound, 2, 44100, Constant(44100, 1000));
}

}  // namespace fixtures
