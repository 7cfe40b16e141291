// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The colours of the sky and the ground through the day, by frame number.
#pragma once

#include <array>

using Rgb = std::array<double, 3>;  // red, green, blue, 0.0..255.0, unrounded

struct SkyColors {
    Rgb sky;
    Rgb ground;
};

// Interpolated along the keyframe table; frames before 0 or after 99999 get the colours
// of frame 10420, which are those of frame 0.
SkyColors SkyColorsAt(int frame);
