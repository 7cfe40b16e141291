// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The theatre's strip over the foot of a watched replay's frame: the speed, m:ss of m:ss, a bar,
// and the keys. Drawn over the frame as presented, never into the game's back buffer.
#pragma once

#include <cstdint>

namespace kit::screens {

inline constexpr int kTheatreStripTop = 436;  // the frame above this row is the game's alone

struct TheatreView {
    const char* speed = "x1";
    bool paused = false;
    long long pass = 0;      // the pass shown
    long long lastPass = 0;  // the run's end
};

// Into a 640x480 frame, rows `pitch` pixels apart.
void DrawTheatreOverlay(std::uint32_t* pixels, int pitch, const TheatreView& view);

}  // namespace kit::screens
