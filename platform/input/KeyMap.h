// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Keyboard codes: the game speaks DirectInput codes; SDL reports scancodes.
#pragma once

namespace kit {

// The DirectInput code for an SDL scancode, or 0 when the key has none.
int KeyCodeForScancode(int scancode);
// The DirectInput code for a script key name ("escape", "enter", "left", "kp4", ...), or 0.
int KeyCodeForName(const char* name);
// The script name of a DirectInput code, or null when the key has none.
const char* KeyNameForCode(int keyCode);

}  // namespace kit
