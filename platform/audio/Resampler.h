// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Sample-rate conversion to the mixer's rate that gives the same samples converted whole or in pieces.
//
// Each output frame is a fixed function of a short run of input frames (a windowed sinc in
// fixed point), so a piece needs only the input frames under it and no state but those: the
// decoder thread can convert a track a quarter of a second at a time, and the result is
// sample for sample what converting the whole file at once gives.
#pragma once

#include <cstdint>
#include <vector>

namespace kit::audio {

class Resampler {
public:
    Resampler(int inputRate, int outputRate);

    // Output frames for a sound of `inputFrames` input frames.
    std::int64_t OutputFrames(std::int64_t inputFrames) const;
    // Output frame n is made of input frames [FirstInput(n), FirstInput(n) + Span()).
    std::int64_t FirstInput(std::int64_t n) const;
    int Span() const { return taps_; }
    // Writes output frames [n, n + count) as interleaved stereo. `input` holds the stereo input
    // frames [inputStart, inputStart + inputFrames); frames outside it count as silence, so it
    // must hold every frame of the sound that those output frames are made of.
    void Render(const std::int16_t* input, std::int64_t inputStart, std::int64_t inputFrames, std::int64_t n, int count,
                std::int16_t* out) const;

private:
    std::int64_t inputStep_ = 1;  // output frame n stands at input position n * inputStep_ / outputStep_
    std::int64_t outputStep_ = 1;
    int taps_ = 1;
    int phases_ = 1;
    std::vector<std::int32_t> table_;  // phases_ rows of taps_ coefficients, each row summing to kOne
};

}  // namespace kit::audio
