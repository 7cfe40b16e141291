// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The SDL output device: opening it, its callback, its lock, and losing it.
#include <SDL.h>

#include "platform/audio/Audio.h"
#include "platform/audio/GameSpeed.h"
#include "platform/audio/Mixer.h"

namespace kit::audio {
namespace {

SDL_AudioDeviceID device = 0;

void SDLCALL FillBuffer(void*, Uint8* stream, int bytes) {
    const DeviceLock lock;
    FillHeardLocked(reinterpret_cast<std::int16_t*>(stream), bytes / (kChannels * 2));
}

SDL_AudioDeviceID OpenWithBuffer(int frames) {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = static_cast<Uint16>(frames);
    wanted.callback = FillBuffer;
    SDL_AudioSpec obtained{};
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
}

}  // namespace

bool OpenDevice() {
    if (device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    device = OpenWithBuffer(kDeviceBufferFrames);
    // Some drivers refuse so small a buffer; a larger one only costs latency.
    if (device == 0) device = OpenWithBuffer(2 * kDeviceBufferFrames);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void CloseDevice() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool HasDevice() { return device != 0; }

// Voices keep their places; from now on the frame loop drives the mixer with Mix.
void DeviceLost() { CloseDevice(); }

}  // namespace kit::audio
