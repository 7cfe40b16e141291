// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The sound module's state, shared by the game thread and the device's callback.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/core/HandleTable.h"

namespace kit::audio {

constexpr std::size_t kMaxSounds = 32768;
constexpr int kMixBlockFrames = 1024;  // longer requests are mixed block by block

struct MixerState {
    HandleTable<Sound> sounds{HandleKind::Sound, kMaxSounds};
    // Released sounds whose once-voices are still playing out.
    std::vector<std::unique_ptr<Sound>> finishing;
    int pauses = 0;  // paused while above 0: the window away, the settings screen open, or both
    VolumeScales scales;
    std::array<std::int32_t, kMixBlockFrames * 2> scratch{};
};

MixerState& Mixer();

// Mixes and advances every playing voice. The caller holds the DeviceLock.
// Allocates nothing: it also runs on SDL's audio thread, which passes waitForDecoder false
// (see Sound::MixInto); the frame loop passes true, for output the same on every run.
void MixLocked(std::int16_t* out, int frames, bool waitForDecoder);

// Frees released sounds that went quiet. Game thread only, without the lock held.
void FreeFinishedSounds();

// Held by the game thread around every change the device's callback could see, and by the
// callback while it mixes. The kit's own lock rather than the device's, so that the runner,
// which has no device, needs no audio library; it nests, as the device's did.
class DeviceLock {
public:
    DeviceLock();
    ~DeviceLock();
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
};

}  // namespace kit::audio
