// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Mixing every voice into one buffer, and the frame-driven side of the module.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundCache.h"

namespace kit::audio {
namespace {

std::recursive_mutex& MixerMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace

DeviceLock::DeviceLock() { MixerMutex().lock(); }

DeviceLock::~DeviceLock() { MixerMutex().unlock(); }

MixerState& Mixer() {
    static MixerState state;
    return state;
}

void MixLocked(std::int16_t* out, int frames, bool waitForDecoder) {
    MixerState& state = Mixer();
    if (state.pauses > 0) {
        std::memset(out, 0, static_cast<std::size_t>(frames) * kChannels * sizeof(std::int16_t));
        return;
    }
    std::int32_t* mix = state.scratch.data();
    while (frames > 0) {
        const int block = std::min(frames, kMixBlockFrames);
        const int samples = block * kChannels;
        std::fill(mix, mix + samples, 0);
        state.sounds.ForEach([&](Sound& sound) { sound.MixInto(mix, block, waitForDecoder, state.scales); });
        for (const auto& sound : state.finishing) sound->MixInto(mix, block, waitForDecoder, state.scales);
        for (int i = 0; i < samples; ++i) out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -32768, 32767));
        out += samples;
        frames -= block;
    }
}

void FreeFinishedSounds() {
    std::vector<std::unique_ptr<Sound>> quiet;
    {
        const DeviceLock lock;
        auto& finishing = Mixer().finishing;
        const auto firstQuiet = std::stable_partition(finishing.begin(), finishing.end(),
                                                      [](const auto& sound) { return sound->IsPlaying(); });
        std::move(firstQuiet, finishing.end(), std::back_inserter(quiet));
        finishing.erase(firstQuiet, finishing.end());
    }
    // Destroyed here, outside the lock, so the callback never waits on a large free.
}

// Waits for the decoder thread where a sound still decoding needs it (see Sound::MixInto); with
// a device open, as in tests, under its lock, which only delays the callback.
void Mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    {
        const DeviceLock lock;
        MixLocked(out, frames, true);
    }
    FreeFinishedSounds();
}

void PauseAll() {
    const DeviceLock lock;
    ++Mixer().pauses;
}

void ResumeAll() {
    const DeviceLock lock;
    Mixer().pauses = std::max(0, Mixer().pauses - 1);
}

void SetPlayerVolumes(int musicPercent, int effectsPercent) {
    const DeviceLock lock;
    Mixer().scales = VolumeScales{GainFromPercent(musicPercent), GainFromPercent(effectsPercent)};
}

void ReleaseAllSounds() {
    {
        const DeviceLock lock;
        Mixer().sounds.Clear();
        Mixer().finishing.clear();
    }
}

void SkipUnheard(int frames) {
    {
        const DeviceLock lock;
        MixerState& state = Mixer();
        state.sounds.ForEach([&](Sound& sound) { sound.Skip(frames); });
        for (const auto& sound : state.finishing) sound->Skip(frames);
    }
    FreeFinishedSounds();
}

// The backend that opened the device closes it before this (Backend::CloseSound); one still
// open mixes silence from here on.
void Shutdown() {
    ClearSoundCache();
    const DeviceLock lock;
    MixerState& state = Mixer();
    state.sounds.Clear();
    state.finishing.clear();
    state.pauses = 0;
}

}  // namespace kit::audio
