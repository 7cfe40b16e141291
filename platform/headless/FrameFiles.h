// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Files the headless runner writes: frames as PNG, the mixed sound as WAV.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kit {

// Writes a 640x480 frame of the screen's pixels (graphics/ScreenOrder.h) as an RGB PNG.
bool WriteFramePng(const std::string& path, const std::uint32_t* pixels);

// A 16-bit stereo 44.1 kHz WAV file whose sizes are filled in when it is closed.
class WavWriter {
public:
    ~WavWriter();
    bool Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    void Append(const std::int16_t* samples, std::size_t frames);
    void Close();

private:
    std::FILE* file_ = nullptr;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace kit
