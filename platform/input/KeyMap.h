// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Keyboard codes: the game speaks DirectInput codes; SDL reports scancodes.
#pragma once

#include <string>

namespace kit {

// The DirectInput code for an SDL scancode, or 0 when the key has none.
int KeyCodeForScancode(int scancode);
// The DirectInput code for a script key name ("escape", "enter", "left", "kp4", ...), or 0.
int KeyCodeForName(const char* name);
// The key's name as SDL gives it ("Left", "Keypad 4", "Return", "A"), as the settings file
// writes it; "" for a code the table does not know.
std::string SdlKeyName(int keyCode);
// The code of a key named as SDL names it (any case), or 0.
int KeyCodeForSdlName(const std::string& name);
// The script name of a DirectInput code, or null when the key has none.
const char* KeyNameForCode(int keyCode);

}  // namespace kit
