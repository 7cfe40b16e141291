// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The replay's script as the window's input, the way the headless runner feeds its own, and the
// theatre around it: speeds, pauses, seeks and taking over.
#include "platform/window/ReplayFeed.h"

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameRestart.h"
#include "platform/files/RegularFile.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/ReplayFit.h"
#include "platform/replay/Shelf.h"
#include "platform/replay/Verdict.h"
#include "platform/screens/HeldRepeat.h"
#include "platform/screens/SpeedMark.h"
#include "platform/screens/TheatreControls.h"
#include "platform/screens/TheatreOverlay.h"

namespace kit {
namespace {

// Two seconds of the screen the run ended on, then the window closes by itself.
constexpr long long kLingerPasses = 120;
constexpr int kFramesPerPass = audio::kSampleRate / 60;

struct Watch {
    std::optional<InputScript> script;
    replay::Replay replay;
    std::string path;
    bool fromList = false;
    bool armPending = false;   // the recorder is set to check the run at the first pass of the next start
    bool endAsked = false;     // Escape, when the window is to close
    long long pass = 0;        // the replay's pass fed last
    long long target = 0;      // the passes before it run unseen
    long long takeOverAt = 0;  // the player takes over once this pass is shown (0: never)
    int heldFrames = 0;        // frames the pass shown has stood, at a slow speed
    int unseenInRow = 0;       // passes run unseen since one was shown, at a fast speed
    bool stepping = false;
    bool silenced = false;  // holds one audio::PauseAll
    std::optional<screens::TheatreControls> controls;
    screens::HeldRepeat forward{screens::kSeekRepeatNs};
    screens::HeldRepeat back{screens::kSeekRepeatNs};
    screens::HeldRepeat faster{screens::kSeekRepeatNs};
    screens::HeldRepeat slower{screens::kSeekRepeatNs};
    screens::HeldRepeat step{screens::kStepRepeatNs};
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

// The keys the player holds, as the window's events left them: the game's input is the replay's.
std::bitset<256>& PlayerKeys() {
    static std::bitset<256> keys;
    return keys;
}

bool PlayerHolds(int keyCode) {
    return keyCode >= 0 && keyCode < 256 && PlayerKeys()[static_cast<std::size_t>(keyCode)];
}

bool PlayerHoldsAction(int action) {
    const std::vector<int>& keys = input::Bindings()[static_cast<std::size_t>(action)];
    return std::any_of(keys.begin(), keys.end(), PlayerHolds);
}

// A press, or its hold acting again; not while a seek runs unseen (HeldRepeat::Postpone).
bool Again(screens::HeldRepeat& repeat, bool pressed, bool held, bool unseen) {
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    if (unseen && !pressed) {
        repeat.Postpone(held, now);
        return false;
    }
    return repeat.Repeats(pressed, held, now) || pressed;
}

template <class Map>
auto LatestUpTo(const Map& byPass, long long pass) {
    auto after = byPass.upper_bound(pass);
    return after == byPass.begin() ? byPass.end() : std::prev(after);
}

// Watching checks too: the verdict is printed as the run ends, as lorimell-sim --replay says it.
void CheckTheRun() {
    const Watch& watch = TheWatch();
    replay::RecordRuns([path = watch.path, recorded = watch.replay.header,
                        told = false](const replay::FinishedRun& run) mutable {
        if (told) return;  // the runs after the replay's, if the player goes on
        told = true;
        const replay::Verdict verdict = replay::JudgeReplay(recorded, run.header, replay::FirstPassShownOtherwise());
        std::printf("lorimell-catch: %s: %s\n", path.c_str(), verdict.line.c_str());
        std::fflush(stdout);
    });
    replay::ExpectShown(watch.replay.shown);
}

// Heard only at x1, playing, and not on the way to a pass: as the next pass runs.
void Silence() {
    Watch& watch = TheWatch();
    const bool wanted = watch.controls && (!watch.controls->Heard() || watch.pass + 1 < watch.target);
    if (wanted == watch.silenced) return;
    watch.silenced = wanted;
    if (wanted) {
        audio::PauseAll();
    } else {
        audio::ResumeAll();
    }
}

void EndWatch() {
    Watch& watch = TheWatch();
    watch.controls.reset();
    Silence();
    watch.script.reset();
    input::ReleaseAllKeys();
}

// The game starts again from its title, with the player's keys (from the list) or the replay's.
void StartAgain() {
    replay::DropRunInProgress();
    input::ReleaseAllKeys();
    AskGameRestart();
}

void GoTo(long long pass) {
    Watch& watch = TheWatch();
    watch.target = pass;
    watch.heldFrames = 0;
    if (pass > watch.pass) return;
    watch.pass = 0;
    watch.armPending = true;
    StartAgain();
}

// From the next pass on the player's keys drive the run, which is kept as theirs.
void TakeOver() {
    Watch& watch = TheWatch();
    const replay::TakenOver taken{std::filesystem::path(watch.path).filename().string(), watch.pass};
    replay::TakeOverRun(taken, replay::KeepRun);
    EndWatch();
}

}  // namespace

void StopWatching() {
    EndWatch();
    replay::RecordRuns(replay::KeepRun);
    StartAgain();
}

bool StartWatching(const std::string& path, bool fromList, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path.c_str(), static_cast<long long>(replay::kMaxReplayBytes), &bytes)) {
        *error = path + ": cannot be read as a replay (missing, no file, or too large)";
        return false;
    }
    replay::ReplayReading reading = replay::ReadReplay(std::string(bytes.begin(), bytes.end()));
    const std::string why = reading.replay ? replay::MisfitOfFolder(reading.replay->header) : reading.error;
    if (!why.empty()) {
        *error = path + ": " + why;
        return false;
    }
    std::optional<InputScript> script = ParseInputScript(reading.replay->script, error);
    if (!script) return false;
    Watch& watch = TheWatch();
    const bool wasWatching = watch.script.has_value();
    EndWatch();
    watch.script = std::move(*script);
    watch.replay = std::move(*reading.replay);
    watch.replay.script.clear();
    watch.path = path;
    watch.fromList = fromList;
    watch.endAsked = false;
    watch.stepping = false;
    watch.unseenInRow = 0;
    watch.takeOverAt = 0;
    watch.controls.emplace(watch.replay.header.endPass);
    if (!fromList) {
        CheckTheRun();
        return true;
    }
    // The run being played ends as a closed window ends it and is kept; a replay being watched is
    // let go.
    if (wasWatching) replay::DropRunInProgress();
    watch.pass = 0;
    watch.target = 0;
    watch.armPending = true;
    input::ReleaseAllKeys();
    AskGameRestart();
    return true;
}

bool TakeOverAt(long long pass, std::string* error) {
    Watch& watch = TheWatch();
    if (pass > watch.replay.header.endPass) {
        *error = watch.path + ": the run ends at pass " + std::to_string(watch.replay.header.endPass) +
                 ", before pass " + std::to_string(pass);
        return false;
    }
    watch.target = pass;
    watch.takeOverAt = pass;
    return true;
}

bool WatchingReplay() { return TheWatch().script.has_value(); }

void HoldTheatreKey(int keyCode, bool held) {
    if (keyCode >= 0 && keyCode < 256) PlayerKeys()[static_cast<std::size_t>(keyCode)] = held;
}

void TakeTheatrePresses() {
    Watch& watch = TheWatch();
    if (!watch.controls) return;
    if (watch.takeOverAt > 0 && watch.pass >= watch.takeOverAt) {
        TakeOver();
        return;
    }
    if (input::KeyPressed(kKeyEscape)) {
        if (watch.fromList) {
            StopWatching();
        } else {
            watch.endAsked = true;
        }
        return;
    }
    screens::TheatrePresses presses;
    presses.pause = input::KeyPressed(kKeySpace) || input::ActionPressed(input::kActionOk);
    const bool unseen = watch.pass < watch.target;
    presses.step = Again(watch.step, input::KeyPressed(kKeyPeriod), PlayerHolds(kKeyPeriod), unseen);
    presses.faster =
        Again(watch.faster, input::ActionPressed(input::kActionUp), PlayerHoldsAction(input::kActionUp), unseen);
    presses.slower =
        Again(watch.slower, input::ActionPressed(input::kActionDown), PlayerHoldsAction(input::kActionDown), unseen);
    presses.forward =
        Again(watch.forward, input::ActionPressed(input::kActionRight), PlayerHoldsAction(input::kActionRight), unseen);
    presses.back =
        Again(watch.back, input::ActionPressed(input::kActionLeft), PlayerHoldsAction(input::kActionLeft), unseen);
    presses.start = input::KeyPressed(kKeyHome);
    presses.takeOver = input::KeyPressed(kKeyTab);
    // Seeks count from the pass being reached, so that presses in a row add up.
    const screens::TheatreAsk ask = watch.controls->Press(presses, std::max(watch.pass, watch.target));
    if (ask.takeOver) {
        TakeOver();
        return;
    }
    if (ask.goTo) GoTo(*ask.goTo);
    if (ask.step) watch.stepping = true;
    Silence();
}

bool TheatreHoldsFrame() {
    Watch& watch = TheWatch();
    if (!watch.controls || watch.endAsked || watch.pass == 0 || watch.pass < watch.target) return false;
    if (watch.controls->Paused()) return !watch.stepping;
    if (++watch.heldFrames < watch.controls->FramesPerPass()) return true;
    watch.heldFrames = 0;
    return false;
}

bool FeedReplayPass() {
    Watch& watch = TheWatch();
    if (watch.endAsked) return false;
    if (watch.armPending) {
        watch.armPending = false;
        CheckTheRun();
    }
    const InputScript& script = *watch.script;
    Silence();
    const long long pass = ++watch.pass;
    if ((script.closeAt && *script.closeAt <= pass) || pass > watch.replay.header.endPass + kLingerPasses) {
        if (!watch.fromList) return false;
        StopWatching();
        return true;
    }
    input::ReleaseAllKeys();
    // The game's own keys go in as actions, as a pad's do, so the player's bindings don't matter.
    std::vector<int> actions;
    if (auto keys = LatestUpTo(script.keys, pass); keys != script.keys.end()) {
        for (int code : keys->second) {
            if (code == kKeyEscape && watch.fromList) {
                // The run was ended by Escape, which here would end the program too.
                StopWatching();
                return true;
            }
            if (input::ActionOfGameKey(code) >= 0) {
                actions.push_back(code);
            } else {
                input::SetKeyHeld(code, true);
            }
        }
    }
    input::SetPadKeysHeld(actions);
    if (auto taps = script.taps.find(pass); taps != script.taps.end()) {
        for (int code : taps->second) {
            if (input::ActionOfGameKey(code) >= 0) {
                input::TapPadKey(code);
            } else {
                input::TapKey(code);
            }
        }
    }
    const auto pad = LatestUpTo(script.pad, pass);
    input::SetPadAxis(pad == script.pad.end() ? std::nullopt : std::optional<int>(pad->second));
    return true;
}

bool EndTheatrePass() {
    Watch& watch = TheWatch();
    if (watch.silenced) audio::SkipUnheard(kFramesPerPass);
    if (!watch.controls) return true;
    if (watch.pass < watch.target) return false;
    const bool stepped = watch.stepping;
    watch.stepping = false;
    if (stepped || watch.pass == watch.target || ++watch.unseenInRow >= watch.controls->PassesPerFrame()) {
        watch.unseenInRow = 0;
        return true;
    }
    return false;
}

void ComposeTheatre(std::uint32_t* out, int pitchPixels) {
    screens::ComposeWithSpeedMark(out, pitchPixels);
    const Watch& watch = TheWatch();
    if (!watch.controls) return;
    screens::TheatreView view;
    view.speed = watch.controls->SpeedName();
    view.paused = watch.controls->Paused();
    view.pass = watch.pass;
    view.lastPass = watch.replay.header.endPass;
    screens::DrawTheatreOverlay(out, pitchPixels, view);
}

}  // namespace kit
