// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The kit's settings screen, which the game never sees: while it is open the game stands still
// as when its window is in the background (no pass of its frame loop, its sounds paused), and
// the backend presents this screen over the game's last frame, dimmed, at the usual pace.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screens/ReplayListPage.h"
#include "platform/screens/SettingsMenu.h"

namespace kit::screens {

// The backend's full-screen switch, as Alt+Enter and F11 work it.
struct FullScreenSwitch {
    std::function<bool()> isOn;
    std::function<void()> flip;
};

// Where a run chosen in the list of kept runs is watched: its path in the working folder.
using WatchRun = std::function<void(const std::string& path)>;

class SettingsScreen {
public:
    // Without `watch`, choosing a run in the list does nothing.
    explicit SettingsScreen(FullScreenSwitch fullScreen, WatchRun watch = {})
        : fullScreen_(std::move(fullScreen)), watch_(std::move(watch)) {}

    // Called once the pump has read a pass's input. Opens the screen when it was asked for and
    // works it while it is open; true while the screen holds the game, so that this pass is
    // the screen's and not the game's. The pass that closes it is the game's again.
    bool Pass();
    // The screen as presented: the game's last frame, dimmed, with the menu over it.
    void Compose(std::uint32_t* out, int pitchPixels) const;
    // A run chosen outside the screen (the page's "Watch"): watched as one chosen in its list,
    // the screen closed if it is open.
    void Watch(const std::string& path);

private:
    void Open();
    void Close();

    FullScreenSwitch fullScreen_;
    WatchRun watch_;
    std::optional<SettingsMenu> menu_;
    std::optional<ReplayListPage> list_;  // over the menu while open
    std::vector<std::uint32_t> background_;
    std::array<bool, input::kActionCount> wasDown_{};
};

}  // namespace kit::screens
