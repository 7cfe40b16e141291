// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Watching a replay in the window, the theatre: the game's input comes from the replay's script,
// pass by pass, instead of the keyboard and pads, while the player's keys work the theatre (see
// platform/screens/TheatreControls.h). Seeking back starts the game again from its title in the
// same window (platform/core/GameRestart.h) and runs it unseen and unheard to the pass wanted.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// Arms watching the replay at `path`: before InitPlatform (--replay FILE), or from the settings'
// list (`fromList`), when the game starts again under it and the end of the replay or Escape
// gives the game back to the player. False, with one line saying why, when it cannot be watched.
bool StartWatching(const std::string& path, bool fromList, std::string* error);
// The replay being watched runs unseen to `pass`, shows it, and the player takes over there, as
// the theatre's Tab does. False, with one line saying why, when the replay ends before it.
bool TakeOverAt(long long pass, std::string* error);
// The game starts again from its title with the player's keys, whether a replay is watched or not.
void StopWatching();
bool WatchingReplay();
// The player's own key went down or up (not a repeat of the system's): held, the theatre's keys
// act again every so often (platform/screens/HeldRepeat.h).
void HoldTheatreKey(int keyCode, bool held);

// The pump's beats while watching: the theatre's presses once the pump has read a frame's input;
// whether the picture shown stands for another frame (paused, or a slow speed); then the next
// pass fed to the game, false once the replay has been shown.
void TakeTheatrePresses();
bool TheatreHoldsFrame();
bool FeedReplayPass();
// The pass just run ends: true when it is to be presented (a fast speed or a seek runs passes unseen).
bool EndTheatrePass();
// The frame as presented while watching: the game's, with the theatre's strip over its foot.
void ComposeTheatre(std::uint32_t* out, int pitchPixels);

}  // namespace kit
