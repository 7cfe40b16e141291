// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The windowed-sinc table and the fixed-point convolution of the resampler.
#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace kit::audio {
namespace {

constexpr int kFractionBits = 14;
constexpr std::int32_t kOne = 1 << kFractionBits;
// Zero crossings of the sinc on each side at unity bandwidth: 16 taps, flat to about 18 kHz
// when doubling 22.05 kHz, far below hearing's notice for game music.
constexpr int kHalfTaps = 8;
// Just under the lower Nyquist frequency, so the window's slope falls outside the audible band's mirror.
constexpr double kCutoff = 0.92;
// Rates with an awkward ratio (44099 Hz) would need tens of thousands of rows: their phase is
// rounded to one of this many instead, a jitter of a 4096th of a sample.
constexpr int kMaxPhases = 4096;

double Blackman(double t) {
    if (t <= -1.0 || t >= 1.0) return 0.0;
    return 0.42 + 0.5 * std::cos(std::numbers::pi * t) + 0.08 * std::cos(2.0 * std::numbers::pi * t);
}

double Sinc(double x) { return x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

}  // namespace

Resampler::Resampler(int inputRate, int outputRate) {
    const std::int64_t common = std::gcd(inputRate, outputRate);
    inputStep_ = inputRate / common;
    outputStep_ = outputRate / common;
    if (inputStep_ == outputStep_) return;  // the same rate: a copy
    // Going down, the band narrows to the output's Nyquist frequency and the kernel widens.
    const double band = kCutoff * std::min(1.0, static_cast<double>(outputRate) / inputRate);
    const int half = static_cast<int>(std::ceil(kHalfTaps * kCutoff / band));
    taps_ = 2 * half;
    phases_ = static_cast<int>(std::min<std::int64_t>(outputStep_, kMaxPhases));
    table_.resize(static_cast<std::size_t>(phases_) * static_cast<std::size_t>(taps_));
    for (int phase = 0; phase < phases_; ++phase) {
        const double fraction = static_cast<double>(phase) / phases_;
        std::int32_t* row = table_.data() + static_cast<std::size_t>(phase) * static_cast<std::size_t>(taps_);
        std::int32_t sum = 0;
        int peak = 0;
        for (int tap = 0; tap < taps_; ++tap) {
            const double x = tap - (half - 1) - fraction;  // distance from the output frame's position
            row[tap] = static_cast<std::int32_t>(std::lround(kOne * band * Sinc(band * x) * Blackman(x / half)));
            sum += row[tap];
            if (row[tap] > row[peak]) peak = tap;
        }
        row[peak] += kOne - sum;  // a constant stays exactly that constant
    }
}

std::int64_t Resampler::OutputFrames(std::int64_t inputFrames) const { return inputFrames * outputStep_ / inputStep_; }

std::int64_t Resampler::FirstInput(std::int64_t n) const {
    return n * inputStep_ / outputStep_ - (taps_ / 2 - (table_.empty() ? 0 : 1));
}

void Resampler::Render(const std::int16_t* input, std::int64_t inputStart, std::int64_t inputFrames, std::int64_t n,
                       int count, std::int16_t* out) const {
    const std::int64_t inputEnd = inputStart + inputFrames;
    if (table_.empty() && n >= inputStart && n + count <= inputEnd) {  // the same rate, all there
        std::memcpy(out, input + 2 * (n - inputStart), 2 * sizeof(std::int16_t) * static_cast<std::size_t>(count));
        return;
    }
    for (int i = 0; i < count; ++i, ++n, out += 2) {
        const std::int64_t first = FirstInput(n);
        const std::int64_t base = 2 * (first - inputStart);  // index of its first frame in `input`
        if (table_.empty()) {
            const bool inside = first >= inputStart && first < inputEnd;
            out[0] = inside ? input[base] : std::int16_t{0};
            out[1] = inside ? input[base + 1] : std::int16_t{0};
            continue;
        }
        const std::int64_t position = n * inputStep_ % outputStep_;
        const auto phase = static_cast<std::size_t>(position * phases_ / outputStep_);
        const std::int32_t* row = table_.data() + phase * static_cast<std::size_t>(taps_);
        // Only the taps over frames the input holds; the rest multiply silence.
        const int from = static_cast<int>(std::clamp<std::int64_t>(inputStart - first, 0, taps_));
        const int to = static_cast<int>(std::clamp<std::int64_t>(inputEnd - first, 0, taps_));
        std::int64_t left = kOne / 2;
        std::int64_t right = kOne / 2;
        for (int tap = from; tap < to; ++tap) {
            left += std::int64_t{row[tap]} * input[base + 2 * tap];
            right += std::int64_t{row[tap]} * input[base + 2 * tap + 1];
        }
        out[0] = static_cast<std::int16_t>(std::clamp<std::int64_t>(left >> kFractionBits, -32768, 32767));
        out[1] = static_cast<std::int16_t>(std::clamp<std::int64_t>(right >> kFractionBits, -32768, 32767));
    }
}

}  // namespace kit::audio
