// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Held keys, keys tapped between two passes, the actions the pads and the page's buttons hold,
// and the first pad's horizontal axis, as the last message pump left them; the keys bound to
// each action; and whether the player asked for the settings screen.
#pragma once

#include <optional>
#include <vector>

#include "platform/input/KeyBindings.h"

namespace kit::input {

// The next pass begins: taps already seen by a pass are forgotten.
void BeginPass();
// A key pressed is seen by the next pass even when it is released again before that pass.
void SetKeyHeld(int keyCode, bool held);
// A key pressed and released with no hold of its own (a scripted tap): seen by the next pass only.
void TapKey(int keyCode);
// The actions the pads hold together (D-pad, sticks, buttons), named by the game's key codes
// (kActionKeys), replacing the last set.
void SetPadKeysHeld(const std::vector<int>& keyCodes);
// A pad button's press of an action, by its game key code: seen by the next pass only.
void TapPadKey(int keyCode);
// A button of the web page's own (its touch controls) holding an action, by its game key code,
// or letting it go. The page calls it at any time between passes, so a press is kept for the
// next BeginPass to latch.
void SetPageButtonHeld(int keyCode, bool held);
void ReleaseAllKeys();  // the window lost the focus: nothing counts as held
// The first pad's horizontal axis (-32768..32767); nullopt when no pad is attached.
void SetPadAxis(std::optional<int> axis);

void SetBindings(const KeyBindings& bindings);
const KeyBindings& Bindings();
// An action held or tapped, by any key bound to it or any pad.
bool ActionDown(int action);
// A key pressed since the pass began (not one held from before), or 0; the lowest code first.
int NewKeyPress();
// Pressed since the pass began, not held from before: a key on the keyboard, or by its code a
// pad's button (see Pads.cpp); an action by any key bound to it, a pad or the page's buttons.
bool KeyPressed(int keyCode);
bool ActionPressed(int action);

// F1 pressed, the pad's Back or the page's "Settings" button: the settings screen is wanted
// (opened, or closed when it is open). TakeSettingsRequest answers once per request.
void AskForSettings();
bool TakeSettingsRequest();

// The input as the game reads it, for the replay recorder: whether the game has ever asked
// about a key, whether that key is down for it now, and the first pad's axis.
bool KeyAskedByGame(int keyCode);
bool KeyDownForGame(int keyCode);
std::optional<int> PadAxis();

// A pad's stick pushed less than about a third of the way counts as centred.
constexpr int kPadDeadZone = 11000;

}  // namespace kit::input
