// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// PNG frames through libpng's simplified API, and a plain RIFF WAV writer.
#include "platform/headless/FrameFiles.h"

#include <png.h>

#include <vector>

#include "platform/core/Image.h"
#include "platform/graphics/ScreenOrder.h"

namespace kit {

bool WriteFramePng(const std::string& path, const std::uint32_t* pixels) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kScreenWidth) * kScreenHeight; ++i) {
        const Color pixel = graphics::RgbOf(pixels[i]);
        rgb[i * 3 + 0] = static_cast<unsigned char>(pixel >> 16);
        rgb[i * 3 + 1] = static_cast<unsigned char>(pixel >> 8);
        rgb[i * 3 + 2] = static_cast<unsigned char>(pixel);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kScreenWidth;
    image.height = kScreenHeight;
    image.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

namespace {

void PutLe(std::FILE* f, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), f);
}

void WriteHeader(std::FILE* f, std::uint32_t dataBytes) {
    constexpr std::uint32_t kRate = 44100;
    std::fputs("RIFF", f);
    PutLe(f, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", f);
    PutLe(f, 16, 4);
    PutLe(f, 1, 2);  // PCM
    PutLe(f, 2, 2);  // stereo
    PutLe(f, kRate, 4);
    PutLe(f, kRate * 4, 4);
    PutLe(f, 4, 2);
    PutLe(f, 16, 2);
    std::fputs("data", f);
    PutLe(f, dataBytes, 4);
}

}  // namespace

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    dataBytes_ = 0;
    WriteHeader(file_, 0);
    return true;
}

void WavWriter::Append(const std::int16_t* samples, std::size_t frames) {
    if (!file_) return;
    for (std::size_t i = 0; i < frames * 2; ++i) PutLe(file_, static_cast<std::uint16_t>(samples[i]), 2);
    dataBytes_ += static_cast<std::uint32_t>(frames * 4);
}

void WavWriter::Close() {
    if (!file_) return;
    std::rewind(file_);
    WriteHeader(file_, dataBytes_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace kit
