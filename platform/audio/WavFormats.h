// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The sample encodings a WAV may hold, told from its "fmt " chunk and decoded to stereo s16.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kit::audio {

class WavFormat {
public:
    // Bytes of a "fmt " chunk a reader needs at most: Microsoft ADPCM's coefficient table.
    static constexpr std::size_t kMaxChunkBytes = 22 + 4 * 256;

    // The format of a "fmt " chunk of `length` bytes; nothing when it is not one the kit reads.
    static std::optional<WavFormat> Read(const std::uint8_t* chunk, std::size_t length);

    int Rate() const { return rate_; }
    // The data comes in blocks: a frame of samples, or an ADPCM packet of many frames.
    std::size_t BlockBytes() const { return blockBytes_; }
    // The frames in `bytes` of data, a last block cut short counting the frames it still holds.
    std::int64_t Frames(std::uint64_t bytes) const;
    // `bytes` of data, whole blocks but for a cut-short last one, as stereo frames into `out`,
    // which has room for Frames(bytes). Returns the frames written.
    int Decode(const std::uint8_t* in, std::size_t bytes, std::int16_t* out) const;

private:
    enum class Encoding { kPcm, kFloat, kALaw, kMuLaw, kImaAdpcm, kMsAdpcm };

    void SetDownmix(std::uint32_t speakers);
    int DecodeFrames(const std::uint8_t* in, int frames, std::int16_t* out) const;
    void ExpandSamples(const std::uint8_t* in, int count, std::int32_t* out) const;
    int DecodeIma(const std::uint8_t* in, std::size_t bytes, std::int16_t* out) const;
    int DecodeMs(const std::uint8_t* in, std::size_t bytes, std::int16_t* out) const;
    int BlockFrames(std::size_t bytes) const;
    void ToStereo(const std::int32_t* frame, std::int16_t* out) const;

    Encoding encoding_ = Encoding::kPcm;
    int channels_ = 0;
    int rate_ = 0;
    int sampleBytes_ = 0;
    std::size_t blockBytes_ = 0;
    // Each channel's share of the left and right side, in 1/65536.
    std::array<std::int32_t, 8> left_{};
    std::array<std::int32_t, 8> right_{};
    bool direct_ = false;
    // Microsoft ADPCM's predictor pairs, as the file lists them.
    std::vector<std::array<std::int32_t, 2>> coefficients_;
};

}  // namespace kit::audio
