// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The time stretch on SoundTouch's overlap-add: short sequences, so that what is heard trails
// what was mixed by well under a pass.
#include "platform/audio/TimeStretch.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"

namespace kit::audio {
namespace {

// SoundTouch's defaults (sequences of 40 to 90 ms) suit music best but keep the sound 40 to
// 110 ms behind the game; the courses are written to the music, so it must stay within a pass
// (16.7 ms of the game's time). Sequences of 10 ms with 3 ms of search and overlap keep it
// about 12 ms behind at any speed (docs/performance.md), and the pitch stays the music's.
constexpr int kSequenceMs = 10;
constexpr int kSeekWindowMs = 3;
constexpr int kOverlapMs = 3;
constexpr float kFullScale = 32768.0f;

}  // namespace

TimeStretch::TimeStretch(int speedPercent) : touch_(std::make_unique<soundtouch::SoundTouch>()) {
    touch_->setSampleRate(kSampleRate);
    touch_->setChannels(kChannels);
    touch_->setTempo(speedPercent / 100.0);
    touch_->setSetting(SETTING_SEQUENCE_MS, kSequenceMs);
    touch_->setSetting(SETTING_SEEKWINDOW_MS, kSeekWindowMs);
    touch_->setSetting(SETTING_OVERLAP_MS, kOverlapMs);
    // The full search: the quick one finds worse joins, and a pass costs little either way.
    touch_->setSetting(SETTING_USE_QUICKSEEK, 0);
}

TimeStretch::~TimeStretch() = default;

void TimeStretch::Put(const std::int16_t* in, int frames) {
    const auto count = static_cast<std::size_t>(frames) * kChannels;
    if (samples_.size() < count) samples_.resize(count);
    std::transform(in, in + count, samples_.begin(), [](std::int16_t s) { return static_cast<float>(s) / kFullScale; });
    touch_->putSamples(samples_.data(), static_cast<unsigned>(frames));
}

int TimeStretch::Take(std::int16_t* out, int frames) {
    const auto count = static_cast<std::size_t>(frames) * kChannels;
    if (samples_.size() < count) samples_.resize(count);
    const int taken = static_cast<int>(touch_->receiveSamples(samples_.data(), static_cast<unsigned>(frames)));
    std::transform(
        samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(taken) * kChannels, out,
        [](float s) { return static_cast<std::int16_t>(std::clamp(std::lround(s * kFullScale), -32768L, 32767L)); });
    return taken;
}

int TimeStretch::Ready() const { return static_cast<int>(touch_->numSamples()); }

}  // namespace kit::audio
