// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's speed in the sound: the stretch between the mixer and the ear, and its frame count.
#include "platform/audio/GameSpeed.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/TimeStretch.h"

namespace kit::audio {
namespace {

constexpr int kFullSpeed = 100;
// The device's callback mixes the game's sound in pieces this long while the stretch needs more.
constexpr int kDevicePieceFrames = 128;

struct SpeedState {
    int speed = kFullSpeed;
    std::unique_ptr<TimeStretch> stretch;        // none at full speed: the mix goes to the ear untouched
    long long owed = 0;                          // heard frames owed for the game's frames so far, times the speed
    std::array<std::int16_t, kChannels> last{};  // the frame the runner wrote last
    std::array<std::int16_t, kDevicePieceFrames * kChannels> piece{};
};

SpeedState& Speed() {
    static SpeedState state;
    return state;
}

}  // namespace

void SetGameSpeed(int percent) {
    if (percent < 50 || percent > kFullSpeed) percent = kFullSpeed;
    std::unique_ptr<TimeStretch> stretch;
    if (percent < kFullSpeed) stretch = std::make_unique<TimeStretch>(percent);
    {
        const DeviceLock lock;
        SpeedState& state = Speed();
        if (state.speed == percent) return;
        state.speed = percent;
        state.owed = 0;
        state.last = {};
        std::swap(state.stretch, stretch);
    }
    // The one it replaced is freed here, outside the lock.
}

void MixHeard(int frames, std::vector<std::int16_t>* heard) {
    heard->resize(static_cast<std::size_t>(frames) * kChannels);
    Mix(heard->data(), frames);
    SpeedState& state = Speed();
    if (!state.stretch) return;
    state.stretch->Put(heard->data(), frames);
    state.owed += static_cast<long long>(frames) * kFullSpeed;
    const auto due = static_cast<int>(state.owed / state.speed);
    state.owed %= state.speed;
    heard->assign(static_cast<std::size_t>(due) * kChannels, 0);
    // Short only while the stretch first fills, and by a frame or two now and then. The frame
    // heard last is held over the missing ones, which go first: a zero there would click, and
    // held, what is heard runs on into the next pass a frame later.
    const int ready = std::min(due, state.stretch->Ready());
    const int missing = due - ready;
    for (int i = 0; i < missing; ++i)
        std::copy(state.last.begin(), state.last.end(), heard->begin() + static_cast<std::ptrdiff_t>(i) * kChannels);
    state.stretch->Take(heard->data() + static_cast<std::size_t>(missing) * kChannels, ready);
    if (due > 0) std::copy(heard->end() - kChannels, heard->end(), state.last.begin());
}

void FillHeardLocked(std::int16_t* out, int frames) {
    SpeedState& state = Speed();
    if (!state.stretch) {
        MixLocked(out, frames, false);
        return;
    }
    while (state.stretch->Ready() < frames) {
        MixLocked(state.piece.data(), kDevicePieceFrames, false);
        state.stretch->Put(state.piece.data(), kDevicePieceFrames);
    }
    state.stretch->Take(out, frames);
}

}  // namespace kit::audio
