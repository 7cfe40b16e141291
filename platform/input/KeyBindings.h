// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's five actions and the keyboard keys the player binds to them. The game asks for
// an action by its own key code (IsKeyDown(kKeyLeft) is "Left"); pads and page buttons hold
// actions directly, keys only through these bindings.
#pragma once

#include <array>
#include <vector>

#include "platform/KeyCodes.h"

namespace kit::input {

constexpr int kActionCount = 5;
constexpr int kActionLeft = 0;
constexpr int kActionRight = 1;
constexpr int kActionUp = 2;
constexpr int kActionDown = 3;
constexpr int kActionOk = 4;
// The game's key code for each action, in action order.
constexpr std::array<int, kActionCount> kActionKeys = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyEnter};

// The key codes bound to each action, in action order.
using KeyBindings = std::array<std::vector<int>, kActionCount>;

// The arrows, keypad 4 and 6 beside Left and Right, and Enter with the keypad's Enter: a
// player on the keypad walks and confirms without leaving it.
KeyBindings DefaultBindings();

// The action whose game key code this is, or -1.
int ActionOfGameKey(int keyCode);

// Escape quits, F1 opens the settings, F11 switches full screen (Alt+Enter never reaches the
// input): those keys are never an action's.
bool IsBindable(int keyCode);

// Makes `keys` (bindable, none twice, at least one) the action's keys; anything else is
// ignored. The keys leave any other action; an action left with no key at all takes the keys
// `action` had; a binding that would still leave an action without keys is refused.
void Bind(KeyBindings& bindings, int action, const std::vector<int>& keys);

}  // namespace kit::input
