// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's "Watch" presses, asked once a pass, and its theatre buttons (platform/page/replays.js, touch.js).
#include <array>

#include "platform/page/PageBridge.h"
#include "platform/window/WatchButton.h"

namespace kit {

bool WatchButtonPressed(std::string* name) {
    // The kit's own replay names are short; a longer one is none of its runs.
    std::array<char, 256> asked{};
    if (TakeWatchButtonPress(asked.data(), static_cast<int>(asked.size())) == 0) return false;
    *name = asked.data();
    // A file of the replays' folder itself, never a path out of it.
    return !name->empty() && name->find('/') == std::string::npos && *name != "." && *name != "..";
}

void ShowTheatreButtons(bool watching) {
    // Told only of a change: a seek runs thousands of passes in a row.
    static int shown = -1;
    if (shown == static_cast<int>(watching)) return;
    shown = watching ? 1 : 0;
    SetTheatreButtonsShown(shown);
}

}  // namespace kit
