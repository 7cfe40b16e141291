// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// When the game's sound may begin: with the window on a desktop, at the player's first key,
// click or tap on a page.
#pragma once

namespace kit {

// Whether the audio device may be opened now. A page waits for the player's first gesture
// (Module.lorimellStarted): a browser plays nothing before one, and making Chromium's first
// AudioContext alone would hold the page's start-up for over half a second on a phone.
bool SoundMayStart();

}  // namespace kit
