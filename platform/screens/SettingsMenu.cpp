// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings screen's rows: Up and Down choose, Left and Right change, OK chooses.
#include "platform/screens/SettingsMenu.h"

#include <algorithm>

namespace kit::screens {
namespace {

// Turns one pass of pressed actions into cursor moves, changes to the menu's own copy of the
// settings, and requests to the caller. Step hands the input to the page in view, and each page
// keeps its own cursor, which stops at the first and last row without wrapping. The cursor moves
// before the row acts, so Down and OK in one pass act on the row arrived at. Full screen, replays
// and closing are returned as flags for the caller to carry out.
int Moved(int cursor, const MenuInput& input, int rows) {
    if (input.pressed[input::kActionUp]) cursor = std::max(0, cursor - 1);
    if (input.pressed[input::kActionDown]) cursor = std::min(rows - 1, cursor + 1);
    return cursor;
}

}  // namespace

MenuStep SettingsMenu::Step(const MenuInput& input) { return keysPage_ ? StepKeys(input) : StepMain(input); }

MenuStep SettingsMenu::StepMain(const MenuInput& input) {
    MenuStep step;
    cursor_ = Moved(cursor_, input, kMenuRows);
    // Left and Right pressed together cancel out to 0.
    const int change = (input.pressed[input::kActionRight] ? 1 : 0) - (input.pressed[input::kActionLeft] ? 1 : 0);
    const bool ok = input.pressed[input::kActionOk];
    switch (static_cast<MenuRow>(cursor_)) {
        case MenuRow::Music:
        case MenuRow::Effects: {
            int& volume = cursor_ == static_cast<int>(MenuRow::Music) ? settings_.music : settings_.effects;
            // Runs even when nothing was pressed; a change of 0 leaves a volume within 0 to 100 as
            // it is.
            volume = std::clamp(volume + change * settings::kVolumeStep, 0, 100);
            break;
        }
        case MenuRow::GameSpeed:
            settings_.speed = std::clamp(settings_.speed + change * settings::kSpeedStep, settings::kSlowestSpeed,
                                         settings::kFullSpeed);
            break;
        case MenuRow::Keys:
            if (ok) {
                keysPage_ = true;
                keyCursor_ = 0;
            }
            break;
        case MenuRow::FullScreen:
            step.switchFullScreen = ok || change != 0;
            break;
        case MenuRow::RestoreDefaults:
            // Replaces the whole copy, key bindings included.
            if (ok) settings_ = settings::PlayerSettings{};
            break;
        case MenuRow::Replays:
            step.openReplays = ok;
            break;
        case MenuRow::Back:
            step.close = ok;
            break;
    }
    return step;
}

MenuStep SettingsMenu::StepKeys(const MenuInput& input) {
    if (waiting_) {
        // The key that chose the row was pressed in an earlier pass, so this one is new.
        if (!input::IsBindable(input.newKey)) return {};
        input::Bind(settings_.keys, keyCursor_, {input.newKey});
        waiting_ = false;
        return {};
    }
    keyCursor_ = Moved(keyCursor_, input, kKeyRows);
    if (!input.pressed[input::kActionOk]) return {};
    // The row after the last action is "Back"; it returns to the main rows, whose cursor is still
    // on "Keys".
    if (keyCursor_ == input::kActionCount) {
        keysPage_ = false;
    } else {
        waiting_ = true;
    }
    return {};
}

}  // namespace kit::screens
