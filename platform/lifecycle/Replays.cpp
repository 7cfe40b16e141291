// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Recording or watching, chosen by the game's command line.
#include "platform/lifecycle/Replays.h"

#include "platform/replay/Recorder.h"
#include "platform/replay/Shelf.h"
#include "platform/window/ReplayFeed.h"

namespace kit {

void KeepRuns() { replay::RecordRuns(replay::KeepRun); }

bool WatchReplayFile(const std::string& path, long long takeOverPass, std::string* error) {
    return StartWatching(path, false, error) && (takeOverPass == 0 || TakeOverAt(takeOverPass, error));
}

}  // namespace kit
