// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Held keys, keys tapped between two passes, the keys the pads hold, and the first pad's
// horizontal axis, as the last message pump left them.
#pragma once

#include <optional>
#include <vector>

namespace kit::input {

// The next pass begins: taps already seen by a pass are forgotten.
void BeginPass();
// A key pressed is seen by the next pass even when it is released again before that pass.
void SetKeyHeld(int keyCode, bool held);
// A press with no hold of its own (a pad button, a scripted tap): seen by the next pass only.
void TapKey(int keyCode);
// The keys the pads hold together (D-pad, sticks, buttons), replacing the last set.
void SetPadKeysHeld(const std::vector<int>& keyCodes);
void ReleaseAllKeys();  // the window lost the focus: nothing counts as held
// The first pad's horizontal axis (-32768..32767); nullopt when no pad is attached.
void SetPadAxis(std::optional<int> axis);

// The input as the game reads it, for the replay recorder: whether the game has ever asked
// about a key, whether that key is down for it now, and the first pad's axis.
bool KeyAskedByGame(int keyCode);
bool KeyDownForGame(int keyCode);
std::optional<int> PadAxis();

// A pad's stick pushed less than about a third of the way counts as centred.
constexpr int kPadDeadZone = 11000;

}  // namespace kit::input
