// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the rest of the kit needs from the sound module.
#pragma once

#include <cstdint>

namespace kit::audio {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kDeviceBufferFrames = 512;

// Opens the real output device; false when there is none (the game then runs silent and
// the frame loop advances the mixer itself with Mix).
bool OpenDevice();
void CloseDevice();
bool HasDevice();
// SDL reported the device removed: it is closed and the frame loop mixes with Mix again.
void DeviceLost();
// Mixes the next `frames` sample frames of every playing voice into `out` (interleaved
// stereo s16) and advances them. Used headless and when no device could be opened.
void Mix(std::int16_t* out, int frames);
// Pauses nest: the sound goes on once every PauseAll has had its ResumeAll.
void PauseAll();  // the window lost the focus, or the settings screen opened
void ResumeAll();
// The player's music (looping sounds) and effects (the rest) volumes, in percent (see GainFromPercent).
void SetPlayerVolumes(int musicPercent, int effectsPercent);
void Shutdown();  // stops everything and releases every sound
// The game starts again in the same window: every sound released, the device and the decoded
// sounds kept for the loads to come.
void ReleaseAllSounds();
// Every playing voice advanced by `frames`, heard or paused, as if mixed: a replay watched
// silently keeps its sound where the run had it.
void SkipUnheard(int frames);

}  // namespace kit::audio
