// Writes small s16 WAV files for the sound tests, so every sample value is known.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::test {

// Interleaved samples; the data chunk may claim more bytes than are written (a cut file).
void WriteWav(const std::string& path, int channels, int rate, const std::vector<std::int16_t>& samples,
              std::uint32_t claimedDataBytes = 0);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// A fresh path in the test's temporary folder.
std::string TempPath(const std::string& name);

// Stereo frames whose left sample is frame + 1 and right sample its negative, so a mixed
// value names the frame it came from, and 0 is silence.
std::vector<std::int16_t> Ramp(int frames);
std::vector<std::int16_t> Constant(int frames, std::int16_t value);

}  // namespace kit::test
