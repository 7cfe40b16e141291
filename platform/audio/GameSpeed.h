// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The sound as the player hears it at the game's speed: below 100 % the mix is stretched in
// time with its pitch kept; at 100 % it is the mix itself, to the bit.
#pragma once

#include <cstdint>
#include <vector>

namespace kit::audio {

// 50 to 100 percent of the game's 60 passes a second; anything else counts as 100.
void SetGameSpeed(int percent);
// Mixes `frames` frames of the game's sound as Mix does and puts what the player hears of them
// in `heard`: 100 / speed as many frames, counted exactly over the passes (the runner's --audio).
void MixHeard(int frames, std::vector<std::int16_t>* heard);
// The device's callback: `frames` frames to hear, the game's sound mixed as they need it.
// The caller holds the DeviceLock; this allocates nothing once the stretch has warmed up.
void FillHeardLocked(std::int16_t* out, int frames);

}  // namespace kit::audio
