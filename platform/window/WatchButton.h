// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The web page's own ways into the theatre: a "Watch" beside each run of its "Replays" list, and
// its touch buttons for the theatre, shown only while a replay is watched. A desktop window has neither.
#pragma once

#include <string>

namespace kit {

// True once for each press of a "Watch" since the last call, with the run's file name in the
// replays' folder.
bool WatchButtonPressed(std::string* name);
// The page shows the theatre's touch buttons while `watching`, the game's own otherwise.
void ShowTheatreButtons(bool watching);

}  // namespace kit
