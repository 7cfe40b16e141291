// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writes small s16 WAV files for the tests, so every sample value is known.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixtures {

// Interleaved samples; the data chunk may claim more bytes than are written (a cut file).
void WriteWav(const std::filesystem::path& path, int channels, int rate, const std::vector<std::int16_t>& samples,
              std::uint32_t claimedDataBytes = 0);

// The samples of a 16-bit PCM WAV, as written by sox, mpg123 or lorimell-sim; empty, with
// channels 0, when the file is anything else.
struct WavSamples {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;  // interleaved
};
WavSamples ReadWav(const std::filesystem::path& path);

// Stereo frames whose left sample is frame + 1 and right sample its negative, so a mixed
// value names the frame it came from, and 0 is silence.
std::vector<std::int16_t> Ramp(int frames);
// Stereo frames whose every sample is `value`.
std::vector<std::int16_t> Constant(int frames, std::int16_t value);

}  // namespace fixtures
