// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Recording or watching, chosen by the game's command line.
#include "platform/lifecycle/Replays.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/files/RegularFile.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/ReplayFit.h"
#include "platform/replay/Shelf.h"
#include "platform/replay/Verdict.h"
#include "platform/window/ReplayFeed.h"

namespace kit {

void KeepRuns() { replay::RecordRuns(replay::KeepRun); }

bool WatchReplayFile(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path.c_str(), static_cast<long long>(replay::kMaxReplayBytes), &bytes)) {
        *error = path + ": cannot be read as a replay (missing, no file, or too large)";
        return false;
    }
    const replay::ReplayReading reading = replay::ReadReplay(std::string(bytes.begin(), bytes.end()));
    std::string why = reading.replay ? replay::MisfitOfFolder(reading.replay->header) : reading.error;
    if (!why.empty()) {
        *error = path + ": " + why;
        return false;
    }
    std::optional<InputScript> script = ParseInputScript(reading.replay->script, error);
    if (!script) return false;
    WatchReplay(std::move(*script), reading.replay->header.endPass);
    // Watching checks too: the verdict is printed as the run ends, as lorimell-sim --replay says it.
    replay::RecordRuns([path, recorded = reading.replay->header, told = false](const replay::FinishedRun& run) mutable {
        if (told) return;  // the runs after the replay's, if the player goes on
        told = true;
        const replay::Verdict verdict = replay::JudgeReplay(recorded, run.header, replay::FirstPassShownOtherwise());
        std::printf("lorimell-catch: %s: %s\n", path.c_str(), verdict.line.c_str());
        std::fflush(stdout);
    });
    replay::ExpectShown(reading.replay->shown);
    return true;
}

}  // namespace kit
