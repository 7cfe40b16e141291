// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The table between SDL scancodes, DirectInput key codes, the runner's key names and SDL's own.
#include "platform/input/KeyMap.h"

#include <SDL_scancode.h>
#include <strings.h>

#include <cstring>

#include "platform/KeyCodes.h"

namespace kit {
namespace {

struct KeyRow {
    SDL_Scancode scancode;
    int code;
    const char* name;
    // SDL_GetScancodeName's, written out so that the runner, which never opens SDL, reads and
    // writes the settings file's key names without linking it.
    const char* sdlName;
};

constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_ESCAPE, kKeyEscape, "escape", "Escape"},
    {SDL_SCANCODE_1, kKey1, "1", "1"},
    {SDL_SCANCODE_2, kKey2, "2", "2"},
    {SDL_SCANCODE_3, kKey3, "3", "3"},
    {SDL_SCANCODE_4, kKey4, "4", "4"},
    {SDL_SCANCODE_5, kKey5, "5", "5"},
    {SDL_SCANCODE_6, kKey6, "6", "6"},
    {SDL_SCANCODE_7, kKey7, "7", "7"},
    {SDL_SCANCODE_8, kKey8, "8", "8"},
    {SDL_SCANCODE_9, kKey9, "9", "9"},
    {SDL_SCANCODE_0, kKey0, "0", "0"},
    {SDL_SCANCODE_MINUS, kKeyMinus, "minus", "-"},
    {SDL_SCANCODE_EQUALS, kKeyEquals, "equals", "="},
    {SDL_SCANCODE_BACKSPACE, kKeyBackspace, "backspace", "Backspace"},
    {SDL_SCANCODE_TAB, kKeyTab, "tab", "Tab"},
    {SDL_SCANCODE_Q, kKeyQ, "q", "Q"},
    {SDL_SCANCODE_W, kKeyW, "w", "W"},
    {SDL_SCANCODE_E, kKeyE, "e", "E"},
    {SDL_SCANCODE_R, kKeyR, "r", "R"},
    {SDL_SCANCODE_T, kKeyT, "t", "T"},
    {SDL_SCANCODE_Y, kKeyY, "y", "Y"},
    {SDL_SCANCODE_U, kKeyU, "u", "U"},
    {SDL_SCANCODE_I, kKeyI, "i", "I"},
    {SDL_SCANCODE_O, kKeyO, "o", "O"},
    {SDL_SCANCODE_P, kKeyP, "p", "P"},
    {SDL_SCANCODE_LEFTBRACKET, kKeyLeftBracket, "leftbracket", "["},
    {SDL_SCANCODE_RIGHTBRACKET, kKeyRightBracket, "rightbracket", "]"},
    {SDL_SCANCODE_RETURN, kKeyEnter, "enter", "Return"},
    {SDL_SCANCODE_LCTRL, kKeyLeftControl, "lctrl", "Left Ctrl"},
    {SDL_SCANCODE_A, kKeyA, "a", "A"},
    {SDL_SCANCODE_S, kKeyS, "s", "S"},
    {SDL_SCANCODE_D, kKeyD, "d", "D"},
    {SDL_SCANCODE_F, kKeyF, "f", "F"},
    {SDL_SCANCODE_G, kKeyG, "g", "G"},
    {SDL_SCANCODE_H, kKeyH, "h", "H"},
    {SDL_SCANCODE_J, kKeyJ, "j", "J"},
    {SDL_SCANCODE_K, kKeyK, "k", "K"},
    {SDL_SCANCODE_L, kKeyL, "l", "L"},
    {SDL_SCANCODE_SEMICOLON, kKeySemicolon, "semicolon", ";"},
    {SDL_SCANCODE_APOSTROPHE, kKeyApostrophe, "apostrophe", "'"},
    {SDL_SCANCODE_GRAVE, kKeyGrave, "grave", "`"},
    {SDL_SCANCODE_LSHIFT, kKeyLeftShift, "lshift", "Left Shift"},
    {SDL_SCANCODE_BACKSLASH, kKeyBackslash, "backslash", "\\"},
    {SDL_SCANCODE_Z, kKeyZ, "z", "Z"},
    {SDL_SCANCODE_X, kKeyX, "x", "X"},
    {SDL_SCANCODE_C, kKeyC, "c", "C"},
    {SDL_SCANCODE_V, kKeyV, "v", "V"},
    {SDL_SCANCODE_B, kKeyB, "b", "B"},
    {SDL_SCANCODE_N, kKeyN, "n", "N"},
    {SDL_SCANCODE_M, kKeyM, "m", "M"},
    {SDL_SCANCODE_COMMA, kKeyComma, "comma", ","},
    {SDL_SCANCODE_PERIOD, kKeyPeriod, "period", "."},
    {SDL_SCANCODE_SLASH, kKeySlash, "slash", "/"},
    {SDL_SCANCODE_RSHIFT, kKeyRightShift, "rshift", "Right Shift"},
    {SDL_SCANCODE_KP_MULTIPLY, kKeyNumPadMultiply, "kpmultiply", "Keypad *"},
    {SDL_SCANCODE_LALT, kKeyLeftAlt, "lalt", "Left Alt"},
    {SDL_SCANCODE_SPACE, kKeySpace, "space", "Space"},
    {SDL_SCANCODE_CAPSLOCK, kKeyCapsLock, "capslock", "CapsLock"},
    {SDL_SCANCODE_F1, kKeyF1, "f1", "F1"},
    {SDL_SCANCODE_F2, kKeyF2, "f2", "F2"},
    {SDL_SCANCODE_F3, kKeyF3, "f3", "F3"},
    {SDL_SCANCODE_F4, kKeyF4, "f4", "F4"},
    {SDL_SCANCODE_F5, kKeyF5, "f5", "F5"},
    {SDL_SCANCODE_F6, kKeyF6, "f6", "F6"},
    {SDL_SCANCODE_F7, kKeyF7, "f7", "F7"},
    {SDL_SCANCODE_F8, kKeyF8, "f8", "F8"},
    {SDL_SCANCODE_F9, kKeyF9, "f9", "F9"},
    {SDL_SCANCODE_F10, kKeyF10, "f10", "F10"},
    {SDL_SCANCODE_NUMLOCKCLEAR, kKeyNumLock, "numlock", "Numlock"},
    {SDL_SCANCODE_SCROLLLOCK, kKeyScrollLock, "scrolllock", "ScrollLock"},
    {SDL_SCANCODE_KP_7, kKeyNumPad7, "kp7", "Keypad 7"},
    {SDL_SCANCODE_KP_8, kKeyNumPad8, "kp8", "Keypad 8"},
    {SDL_SCANCODE_KP_9, kKeyNumPad9, "kp9", "Keypad 9"},
    {SDL_SCANCODE_KP_MINUS, kKeyNumPadMinus, "kpminus", "Keypad -"},
    {SDL_SCANCODE_KP_4, kKeyNumPad4, "kp4", "Keypad 4"},
    {SDL_SCANCODE_KP_5, kKeyNumPad5, "kp5", "Keypad 5"},
    {SDL_SCANCODE_KP_6, kKeyNumPad6, "kp6", "Keypad 6"},
    {SDL_SCANCODE_KP_PLUS, kKeyNumPadPlus, "kpplus", "Keypad +"},
    {SDL_SCANCODE_KP_1, kKeyNumPad1, "kp1", "Keypad 1"},
    {SDL_SCANCODE_KP_2, kKeyNumPad2, "kp2", "Keypad 2"},
    {SDL_SCANCODE_KP_3, kKeyNumPad3, "kp3", "Keypad 3"},
    {SDL_SCANCODE_KP_0, kKeyNumPad0, "kp0", "Keypad 0"},
    {SDL_SCANCODE_KP_PERIOD, kKeyNumPadPeriod, "kpperiod", "Keypad ."},
    {SDL_SCANCODE_NONUSBACKSLASH, kKeyOem102, "oem102", ""},
    {SDL_SCANCODE_F11, kKeyF11, "f11", "F11"},
    {SDL_SCANCODE_F12, kKeyF12, "f12", "F12"},
    {SDL_SCANCODE_KP_ENTER, kKeyNumPadEnter, "kpenter", "Keypad Enter"},
    {SDL_SCANCODE_RCTRL, kKeyRightControl, "rctrl", "Right Ctrl"},
    {SDL_SCANCODE_KP_DIVIDE, kKeyNumPadDivide, "kpdivide", "Keypad /"},
    {SDL_SCANCODE_PRINTSCREEN, kKeyPrintScreen, "printscreen", "PrintScreen"},
    {SDL_SCANCODE_RALT, kKeyRightAlt, "ralt", "Right Alt"},
    {SDL_SCANCODE_PAUSE, kKeyPause, "pause", "Pause"},
    {SDL_SCANCODE_HOME, kKeyHome, "home", "Home"},
    {SDL_SCANCODE_UP, kKeyUp, "up", "Up"},
    {SDL_SCANCODE_PAGEUP, kKeyPageUp, "pageup", "PageUp"},
    {SDL_SCANCODE_LEFT, kKeyLeft, "left", "Left"},
    {SDL_SCANCODE_RIGHT, kKeyRight, "right", "Right"},
    {SDL_SCANCODE_END, kKeyEnd, "end", "End"},
    {SDL_SCANCODE_DOWN, kKeyDown, "down", "Down"},
    {SDL_SCANCODE_PAGEDOWN, kKeyPageDown, "pagedown", "PageDown"},
    {SDL_SCANCODE_INSERT, kKeyInsert, "insert", "Insert"},
    {SDL_SCANCODE_DELETE, kKeyDelete, "delete", "Delete"},
    {SDL_SCANCODE_LGUI, kKeyLeftWindows, "lwin", "Left GUI"},
    {SDL_SCANCODE_RGUI, kKeyRightWindows, "rwin", "Right GUI"},
    {SDL_SCANCODE_APPLICATION, kKeyApps, "apps", "Application"},
};

}  // namespace

int KeyCodeForScancode(int scancode) {
    for (const KeyRow& row : kKeys)
        if (row.scancode == scancode) return row.code;
    return 0;
}

int KeyCodeForName(const char* name) {
    for (const KeyRow& row : kKeys)
        if (std::strcmp(row.name, name) == 0) return row.code;
    return 0;
}

std::string SdlKeyName(int keyCode) {
    for (const KeyRow& row : kKeys)
        if (row.code == keyCode) return row.sdlName;
    return "";
}

int KeyCodeForSdlName(const std::string& name) {
    if (name.empty()) return 0;  // a key SDL leaves unnamed cannot be written, so not read either
    for (const KeyRow& row : kKeys)
        if (strcasecmp(row.sdlName, name.c_str()) == 0) return row.code;
    return 0;
}

const char* KeyNameForCode(int keyCode) {
    for (const KeyRow& row : kKeys)
        if (row.code == keyCode) return row.name;
    return nullptr;
}

}  // namespace kit
