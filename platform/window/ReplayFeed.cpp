// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The replay's script as the window's input, the way the headless runner feeds its own.
#include "platform/window/ReplayFeed.h"

#include <iterator>
#include <optional>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/input/Input.h"

namespace kit {
namespace {

// Two seconds of the screen the run ended on, then the window closes by itself.
constexpr long long kLingerPasses = 120;

struct Watch {
    std::optional<InputScript> script;
    long long lastPass = 0;
    long long pass = 0;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

template <class Map>
auto LatestUpTo(const Map& byPass, long long pass) {
    auto after = byPass.upper_bound(pass);
    return after == byPass.begin() ? byPass.end() : std::prev(after);
}

}  // namespace

void WatchReplay(InputScript script, long long lastPass) {
    TheWatch().script = std::move(script);
    TheWatch().lastPass = lastPass;
}

bool WatchingReplay() { return TheWatch().script.has_value(); }

bool FeedReplayPass() {
    Watch& watch = TheWatch();
    const InputScript& script = *watch.script;
    const long long pass = ++watch.pass;
    if ((script.closeAt && *script.closeAt <= pass) || pass > watch.lastPass + kLingerPasses) return false;
    const bool escape = input::KeyDownForGame(kKeyEscape);
    input::ReleaseAllKeys();
    // The game's own keys go in as actions, as a pad's do, so the player's bindings don't matter.
    std::vector<int> actions;
    if (auto keys = LatestUpTo(script.keys, pass); keys != script.keys.end()) {
        for (int code : keys->second) {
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
    if (escape) input::SetKeyHeld(kKeyEscape, true);
    return true;
}

}  // namespace kit
