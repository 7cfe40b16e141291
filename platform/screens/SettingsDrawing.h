// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Drawing the settings screen over the game's last frame.
#pragma once

#include <cstdint>

#include "platform/screens/ReplayListPage.h"
#include "platform/screens/SettingsMenu.h"

namespace kit::screens {

// Darkens a 640x480 frame (rows `pitch` pixels apart) so that the screen stands out over it.
void DimFrame(std::uint32_t* pixels, int pitch);

// Draws the menu's panel, rows and values into a 640x480 frame, in the game's font.
void DrawMenu(std::uint32_t* pixels, int pitch, const SettingsMenu& menu, bool fullScreen);
// Draws the list of kept runs the same way.
void DrawReplayList(std::uint32_t* pixels, int pitch, const ReplayListPage& list);

}  // namespace kit::screens
