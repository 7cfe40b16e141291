// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Turning a sound file into the mixer's PCM: whole, s16 stereo at 44100 Hz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {
namespace audio {
class SoundSource;
}

// Longer sounds are refused: ten minutes is already far more than any music of the game.
constexpr int kMaxSoundSeconds = 600;
// Ten minutes of 48 kHz float stereo fits; a bigger file is not a sound of ours.
constexpr std::size_t kMaxSoundFileBytes = std::size_t{256} << 20;
constexpr int kMaxSoundFrames = kMaxSoundSeconds * 44100;

// A decoded sound: interleaved left/right s16 samples at 44100 Hz.
struct Pcm {
    std::vector<std::int16_t> samples;
    int Frames() const { return static_cast<int>(samples.size() / 2); }
};

// The format is told by the content (RIFF/WAVE is WAV, anything else is tried as MP3).
// False, with `out` emptied, when nothing could be decoded, or when the sound is empty or
// longer than kMaxSoundSeconds.
bool DecodeSoundMemory(const std::uint8_t* data, std::size_t size, Pcm* out);
bool DecodeSoundFile(const std::string& path, Pcm* out);
// The rest of an opened file, read to its end and converted in one go.
bool DecodeWhole(audio::SoundSource& source, Pcm* out);

// The whole file, unless it is missing, empty or bigger than any sound of ours.
bool ReadSoundFile(const std::string& path, std::vector<std::uint8_t>* bytes);
bool IsWavData(const std::uint8_t* data, std::size_t size);

}  // namespace kit
