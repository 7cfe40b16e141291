// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Small WAV files written byte by byte for the tests.
#include "tests/support/WavFile.h"

#include <algorithm>
#include <string>

#include "tests/support/Fixtures.h"

namespace fixtures {
namespace {

// Lowest byte first, as RIFF numbers are stored, whatever the machine's own order: 0x01020304 goes
// out as 04 03 02 01.
void Put32(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void Put16(std::string& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

// The caller must know that four bytes remain from `at`. The top byte is widened to unsigned
// before its shift, since as an int a value of 0x80 or more would run into the sign bit.
std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16) |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Get16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

WavSamples ReadWav(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return {};
    WavSamples wav;
    // sox writes an extensible format chunk for some files: its first fields are the same.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        // A chunk that claims more than the file holds is cut to what is there: 400 claimed with
        // 100 left gives 100. The loop's condition keeps the subtraction from wrapping.
        const std::size_t length = std::min<std::size_t>(Get32(bytes, at + 4), bytes.size() - at - 8);
        if (id == "fmt " && length >= 16) {
            // Offsets count from the chunk's id, so the fields begin at 8: channels at 10, rate at
            // 12, bits per sample at 22.
            if (Get16(bytes, at + 22) != 16) return {};
            wav.channels = Get16(bytes, at + 10);
            wav.rate = static_cast<int>(Get32(bytes, at + 12));
        } else if (id == "data" && wav.channels > 0) {
            // An odd last byte is dropped: a length of 5 gives two samples.
            for (std::size_t i = 0; i + 1 < length; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(Get16(bytes, at + 8 + i)));
            return wav;
        }
        // Chunks are padded to an even length, and the pad byte is not counted in it: a length of
        // 5 moves on by 14.
        at += 8 + length + (length & 1);
    }
    // No data chunk followed a usable format chunk, so a format already read is dropped too.
    return {};
}

void WriteWav(const std::filesystem::path& path, int channels, int rate, const std::vector<std::int16_t>& samples,
              std::uint32_t claimedDataBytes) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const std::uint32_t claimed = claimedDataBytes ? claimedDataBytes : dataBytes;
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    Put32(bytes, 36 + claimed);
    bytes += "WAVEfmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, static_cast<std::uint16_t>(channels));
    Put32(bytes, static_cast<std::uint32_t>(rate));
    Put32(bytes, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(bytes, static_cast<std::uint16_t>(channels * 2));
    Put16(bytes, 16);
    bytes += "data";
    Put32(bytes, claimed);
    for (std::int16_t sample : samples) Put16(bytes, static_cast<std::uint16_t>(sample));
    WriteFile(path, bytes);
}

std::vector<std::int16_t> Ramp(int frames) {
    std::vector<std::int16_t> samples;
    // Two frames give 1, -1, 2, -2; past 32767 frames the values no longer fit 16 bits.
    for (int i = 1; i <= frames; ++i) {
        samples.push_back(static_cast<std::int16_t>(i));
        samples.push_back(static_cast<std::int16_t>(-i));
    }
    return samples;
}

std::vector<std::int16_t> Constant(int frames, std::int16_t value) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, value);
}

}  // namespace fixtures
