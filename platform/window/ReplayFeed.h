// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Watching a replay in the window: the game's input comes from the replay's script, pass by
// pass, instead of the keyboard and pads; only Escape and closing the window still count.
#pragma once

#include "platform/input/InputScript.h"

namespace kit {

// Call before InitPlatform; the run is shown to its last pass and a moment beyond.
void WatchReplay(InputScript script, long long lastPass);
bool WatchingReplay();
// At the end of each pump while watching: false once the replay has been shown.
bool FeedReplayPass();

}  // namespace kit
