// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The headless runner's input script: per pass, the keys held from then on, keys tapped
// just before it, the pad's axis, a closed window, a spell in the background, or a pause in
// real time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kit {

struct InputScript {
    std::map<long long, std::vector<int>> keys;  // pass -> the key codes held from then on
    std::map<long long, std::vector<int>> taps;  // pass -> keys pressed and released just before it
    std::map<long long, int> pad;                // pass -> the first pad's axis from then on
    std::map<long long, int> blurMs;             // pass -> time in the background just before it
    std::map<long long, int> waitMs;             // pass -> real time the runner sleeps before it
    std::optional<long long> closeAt;            // the window is closed just before this pass
};

// Lines "<pass> [key ...]", "<pass> tap key [key ...]", "<pass> close", "<pass> pad <value>",
// "<pass> blur <ms>", "<pass> wait <ms>";
// '#' starts a comment. Nullopt with a reason naming the line when the script is malformed.
std::optional<InputScript> ParseInputScript(const std::string& text, std::string* error);

}  // namespace kit
