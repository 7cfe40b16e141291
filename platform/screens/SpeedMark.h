// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The small "50%" in the frame's top-right corner while the game is played below full speed.
#pragma once

#include <cstdint>

namespace kit::screens {

// Into a 640x480 frame as presented, rows `pitch` pixels apart; nothing at full speed.
void DrawSpeedMark(std::uint32_t* pixels, int pitch, int speedPercent);
// The frame as presented while playing: the game's frame with the screen log, and the mark of
// the speed the settings have now.
void ComposeWithSpeedMark(std::uint32_t* pixels, int pitch);

}  // namespace kit::screens
