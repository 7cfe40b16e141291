// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Starting SDL's video on a driver that shows a window to a person, never on one that
// draws nowhere.
#pragma once

#include <string>

namespace kit {

// Starts SDL's video subsystem. False, with a reason naming what was tried, when no driver
// that shows a window could be started.
bool StartVisibleVideo(std::string* why);

// For tests of the window backend without a display: lets SDL's dummy and offscreen drivers
// count as a window when SDL_VIDEODRIVER asks for them. The game itself never calls this.
void AllowWindowlessVideo();

}  // namespace kit
