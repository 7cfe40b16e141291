// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A sound file's frames converted to the mixer's format in order, a piece at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/Resampler.h"
#include "platform/audio/SoundSource.h"

namespace kit::audio {

class Converter {
public:
    explicit Converter(std::unique_ptr<SoundSource> source);

    // The sound's length at the mixer's rate; -1 when the file's length is unknown.
    std::int64_t Frames() const;
    // The frame Produce writes next.
    std::int64_t Next() const { return next_; }
    // Moves on to frame `frame` (not before Next()) without converting the frames between.
    void SkipTo(std::int64_t frame);
    // Writes up to `count` frames (interleaved stereo) from Next() on; fewer only where the
    // sound ends, or where the file breaks off before its announced end.
    int Produce(std::int16_t* out, int count);

private:
    // Reads the file's frames up to (not including) `end`, or to where it ends, keeping
    // those from `keepFrom` on.
    void ReadUpTo(std::int64_t end, std::int64_t keepFrom);
    std::int64_t InputEnd() const { return inputStart_ + static_cast<std::int64_t>(input_.size() / 2); }

    std::unique_ptr<SoundSource> source_;
    Resampler resampler_;
    std::int64_t next_ = 0;
    // The file's frames [inputStart_, InputEnd()) still needed: the resampler's state carried
    // from one piece to the next.
    std::vector<std::int16_t> input_;
    std::int64_t inputStart_ = 0;
    bool inputEnded_ = false;
};

}  // namespace kit::audio
