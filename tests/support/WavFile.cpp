// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Small WAV files written byte by byte for the tests.
#include "tests/support/WavFile.h"

#include <string>

#include "tests/support/Fixtures.h"

namespace fixtures {
namespace {

// Lowest byte first, as RIFF files store numbers: 0x12345678 is written as 78 56 34 12.
void Put32(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void Put16(std::string& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, int channels, int rate, const std::vector<std::int16_t>& samples,
              std::uint32_t claimedDataBytes) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // Zero stands for the real size, so a claim of no data at all cannot be made for a file that
    // has samples.
    const std::uint32_t claimed = claimedDataBytes ? claimedDataBytes : dataBytes;
    std::string bytes = "RIFF";
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then the data. For 88200 samples that is 36 + 176400 = 176436.
    Put32(bytes, 36 + claimed);
    bytes += "WAVEfmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, static_cast<std::uint16_t>(channels));
    Put32(bytes, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame below: stereo at 44100 Hz gives 176400 and 4.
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
    // Counting from 1 keeps the first frame distinct from silence. Values stay unique only up to
    // 32767 frames, the most a 16-bit sample can number.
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
