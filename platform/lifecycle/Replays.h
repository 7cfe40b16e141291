// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Before the game starts in its window: keep every run it plays, or show the replay asked for.
#pragma once

#include <string>

namespace kit {

// Every run played from now on is kept (see platform/replay/Shelf.h).
void KeepRuns();
// The window will show this replay instead of taking the player's keys, or, with a
// takeOverPass, run it unseen to that pass and give the player the keys there (0: none). False,
// with one line saying why, when the file is no replay the working folder can play to that pass.
bool WatchReplayFile(const std::string& path, long long takeOverPass, std::string* error);

}  // namespace kit
