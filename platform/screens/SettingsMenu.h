// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the settings screen shows and how its rows answer the actions: the main rows, the
// list of keys, and the wait for a key to bind.
#pragma once

#include <array>

#include "platform/input/KeyBindings.h"
#include "platform/settings/PlayerSettings.h"

namespace kit::screens {

enum class MenuRow { Music, Effects, GameSpeed, Keys, FullScreen, RestoreDefaults, Replays, Back };
constexpr int kMenuRows = 8;
constexpr int kKeyRows = input::kActionCount + 1;  // the five actions, then "Back"

// The actions pressed this pass (held now, not in the pass before), and a key pressed anew.
struct MenuInput {
    std::array<bool, input::kActionCount> pressed{};
    int newKey = 0;
};

// What a step asks of whoever shows the menu.
struct MenuStep {
    bool close = false;
    bool switchFullScreen = false;
    bool openReplays = false;  // the list of kept runs, which the screen reads from the folder
};

class SettingsMenu {
public:
    explicit SettingsMenu(const settings::PlayerSettings& settings) : settings_(settings) {}

    // Changes the settings this menu holds; the caller puts them in use.
    MenuStep Step(const MenuInput& input);

    const settings::PlayerSettings& Settings() const { return settings_; }
    bool OnKeysPage() const { return keysPage_; }
    int Cursor() const { return keysPage_ ? keyCursor_ : cursor_; }
    bool WaitingForKey() const { return waiting_; }

private:
    MenuStep StepMain(const MenuInput& input);
    MenuStep StepKeys(const MenuInput& input);

    settings::PlayerSettings settings_;
    int cursor_ = 0;
    int keyCursor_ = 0;
    bool keysPage_ = false;
    bool waiting_ = false;
};

}  // namespace kit::screens
