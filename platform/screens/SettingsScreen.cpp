// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Opening, working and closing the settings screen between the game's passes.
#include "platform/screens/SettingsScreen.h"

#include <algorithm>
#include <string>

#include "platform/Platform.h"
#include "platform/audio/Audio.h"
#include "platform/core/Image.h"
#include "platform/input/Input.h"
#include "platform/screens/SettingsDrawing.h"
#include "platform/text/ScreenLog.h"

namespace kit::screens {

// Runs the settings screen as a state held in two optionals: menu_ is set while the screen is
// open, and list_ while the replay list covers the menu. Pass opens, works or closes it, and
// returns true for a pass the screen keeps from the game. Open stores a dimmed copy of the frame,
// which Compose lays under the menu or list each time. Close drops both pages, releases the keys
// and resumes the sound.
bool SettingsScreen::Pass() {
    const bool asked = input::TakeSettingsRequest();
    if (!menu_) {
        if (asked) Open();
        return asked;
    }
    if (IsKeyDown(kKeyEscape)) {
        // Escape keeps its meaning: the game sees it in the pass that follows, and quits.
        Close();
        // Must follow Close, which releases all keys and would undo the tap.
        input::TapKey(kKeyEscape);
        return false;
    }
    if (asked) {
        Close();
        return false;
    }
    MenuInput in;
    for (int action = 0; action < input::kActionCount; ++action) {
        const auto index = static_cast<std::size_t>(action);
        const bool down = input::ActionDown(action);
        // True just in the pass where the key goes down, so a held key moves the cursor once.
        in.pressed[index] = down && !wasDown_[index];
        wasDown_[index] = down;
    }
    in.newKey = input::NewKeyPress();
    if (list_) {
        const ListChoice choice = list_->Step(in);
        if (choice == ListChoice::Back) list_.reset();
        if (choice == ListChoice::Watch && watch_) {
            // The path is built as a string of its own because Watch closes the screen, which
            // destroys the list the name comes from.
            Watch(std::string(replay::kShelfFolder) + "/" +
                  list_->Runs()[static_cast<std::size_t>(list_->Cursor())].name);
            return false;
        }
        return true;
    }
    const MenuStep step = menu_->Step(in);
    if (step.openReplays) list_.emplace(replay::ListKeptRuns());
    // Compared first, so passes that change nothing do not apply the settings again.
    if (!(menu_->Settings() == settings::CurrentSettings())) settings::ChangeSettings(menu_->Settings());
    if (step.switchFullScreen) fullScreen_.flip();
    if (step.close) {
        Close();
        return false;
    }
    return true;
}

void SettingsScreen::Watch(const std::string& path) {
    if (menu_) Close();
    if (watch_) watch_(path);
}

void SettingsScreen::Open() {
    audio::PauseAll();
    input::ReleaseAllKeys();
    // Clears what the last opening left behind; a stale true would swallow the first press.
    wasDown_.fill(false);
    background_.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    text::ComposeFrame(background_.data(), kScreenWidth);
    // Dimmed once here, not in Compose, which may run many times on the same background.
    DimFrame(background_.data(), kScreenWidth);
    menu_.emplace(settings::CurrentSettings());
}

// Whatever was held to close the screen (the Enter of "Back") is not the game's.
void SettingsScreen::Close() {
    menu_.reset();
    list_.reset();
    input::ReleaseAllKeys();
    audio::ResumeAll();
}

void SettingsScreen::Compose(std::uint32_t* out, int pitchPixels) const {
    // Copied row by row, as the output's rows may be further apart than the background's.
    for (int y = 0; y < kScreenHeight; ++y)
        std::copy_n(background_.data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth, kScreenWidth,
                    out + static_cast<std::ptrdiff_t>(y) * pitchPixels);
    // The menu stays set beneath the list, so the list has to be tested first.
    if (list_) {
        DrawReplayList(out, pitchPixels, *list_);
    } else if (menu_) {
        DrawMenu(out, pitchPixels, *menu_, fullScreen_.isOn());
    }
}

}  // namespace kit::screens
