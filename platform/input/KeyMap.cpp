// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The table between SDL scancodes, DirectInput key codes and the runner's key names.
#include "platform/input/KeyMap.h"

#include <SDL.h>

#include <cstring>

#include "platform/KeyCodes.h"

namespace kit {
namespace {

struct KeyRow {
    SDL_Scancode scancode;
    int code;
    const char* name;
};

constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_ESCAPE, kKeyEscape, "escape"},
    {SDL_SCANCODE_1, kKey1, "1"},
    {SDL_SCANCODE_2, kKey2, "2"},
    {SDL_SCANCODE_3, kKey3, "3"},
    {SDL_SCANCODE_4, kKey4, "4"},
    {SDL_SCANCODE_5, kKey5, "5"},
    {SDL_SCANCODE_6, kKey6, "6"},
    {SDL_SCANCODE_7, kKey7, "7"},
    {SDL_SCANCODE_8, kKey8, "8"},
    {SDL_SCANCODE_9, kKey9, "9"},
    {SDL_SCANCODE_0, kKey0, "0"},
    {SDL_SCANCODE_MINUS, kKeyMinus, "minus"},
    {SDL_SCANCODE_EQUALS, kKeyEquals, "equals"},
    {SDL_SCANCODE_BACKSPACE, kKeyBackspace, "backspace"},
    {SDL_SCANCODE_TAB, kKeyTab, "tab"},
    {SDL_SCANCODE_Q, kKeyQ, "q"},
    {SDL_SCANCODE_W, kKeyW, "w"},
    {SDL_SCANCODE_E, kKeyE, "e"},
    {SDL_SCANCODE_R, kKeyR, "r"},
    {SDL_SCANCODE_T, kKeyT, "t"},
    {SDL_SCANCODE_Y, kKeyY, "y"},
    {SDL_SCANCODE_U, kKeyU, "u"},
    {SDL_SCANCODE_I, kKeyI, "i"},
    {SDL_SCANCODE_O, kKeyO, "o"},
    {SDL_SCANCODE_P, kKeyP, "p"},
    {SDL_SCANCODE_LEFTBRACKET, kKeyLeftBracket, "leftbracket"},
    {SDL_SCANCODE_RIGHTBRACKET, kKeyRightBracket, "rightbracket"},
    {SDL_SCANCODE_RETURN, kKeyEnter, "enter"},
    {SDL_SCANCODE_LCTRL, kKeyLeftControl, "lctrl"},
    {SDL_SCANCODE_A, kKeyA, "a"},
    {SDL_SCANCODE_S, kKeyS, "s"},
    {SDL_SCANCODE_D, kKeyD, "d"},
    {SDL_SCANCODE_F, kKeyF, "f"},
    {SDL_SCANCODE_G, kKeyG, "g"},
    {SDL_SCANCODE_H, kKeyH, "h"},
    {SDL_SCANCODE_J, kKeyJ, "j"},
    {SDL_SCANCODE_K, kKeyK, "k"},
    {SDL_SCANCODE_L, kKeyL, "l"},
    {SDL_SCANCODE_SEMICOLON, kKeySemicolon, "semicolon"},
    {SDL_SCANCODE_APOSTROPHE, kKeyApostrophe, "apostrophe"},
    {SDL_SCANCODE_GRAVE, kKeyGrave, "grave"},
    {SDL_SCANCODE_LSHIFT, kKeyLeftShift, "lshift"},
    {SDL_SCANCODE_BACKSLASH, kKeyBackslash, "backslash"},
    {SDL_SCANCODE_Z, kKeyZ, "z"},
    {SDL_SCANCODE_X, kKeyX, "x"},
    {SDL_SCANCODE_C, kKeyC, "c"},
    {SDL_SCANCODE_V, kKeyV, "v"},
    {SDL_SCANCODE_B, kKeyB, "b"},
    {SDL_SCANCODE_N, kKeyN, "n"},
    {SDL_SCANCODE_M, kKeyM, "m"},
    {SDL_SCANCODE_COMMA, kKeyComma, "comma"},
    {SDL_SCANCODE_PERIOD, kKeyPeriod, "period"},
    {SDL_SCANCODE_SLASH, kKeySlash, "slash"},
    {SDL_SCANCODE_RSHIFT, kKeyRightShift, "rshift"},
    {SDL_SCANCODE_KP_MULTIPLY, kKeyNumPadMultiply, "kpmultiply"},
    {SDL_SCANCODE_LALT, kKeyLeftAlt, "lalt"},
    {SDL_SCANCODE_SPACE, kKeySpace, "space"},
    {SDL_SCANCODE_CAPSLOCK, kKeyCapsLock, "capslock"},
    {SDL_SCANCODE_F1, kKeyF1, "f1"},
    {SDL_SCANCODE_F2, kKeyF2, "f2"},
    {SDL_SCANCODE_F3, kKeyF3, "f3"},
    {SDL_SCANCODE_F4, kKeyF4, "f4"},
    {SDL_SCANCODE_F5, kKeyF5, "f5"},
    {SDL_SCANCODE_F6, kKeyF6, "f6"},
    {SDL_SCANCODE_F7, kKeyF7, "f7"},
    {SDL_SCANCODE_F8, kKeyF8, "f8"},
    {SDL_SCANCODE_F9, kKeyF9, "f9"},
    {SDL_SCANCODE_F10, kKeyF10, "f10"},
    {SDL_SCANCODE_NUMLOCKCLEAR, kKeyNumLock, "numlock"},
    {SDL_SCANCODE_SCROLLLOCK, kKeyScrollLock, "scrolllock"},
    {SDL_SCANCODE_KP_7, kKeyNumPad7, "kp7"},
    {SDL_SCANCODE_KP_8, kKeyNumPad8, "kp8"},
    {SDL_SCANCODE_KP_9, kKeyNumPad9, "kp9"},
    {SDL_SCANCODE_KP_MINUS, kKeyNumPadMinus, "kpminus"},
    {SDL_SCANCODE_KP_4, kKeyNumPad4, "kp4"},
    {SDL_SCANCODE_KP_5, kKeyNumPad5, "kp5"},
    {SDL_SCANCODE_KP_6, kKeyNumPad6, "kp6"},
    {SDL_SCANCODE_KP_PLUS, kKeyNumPadPlus, "kpplus"},
    {SDL_SCANCODE_KP_1, kKeyNumPad1, "kp1"},
    {SDL_SCANCODE_KP_2, kKeyNumPad2, "kp2"},
    {SDL_SCANCODE_KP_3, kKeyNumPad3, "kp3"},
    {SDL_SCANCODE_KP_0, kKeyNumPad0, "kp0"},
    {SDL_SCANCODE_KP_PERIOD, kKeyNumPadPeriod, "kpperiod"},
    {SDL_SCANCODE_NONUSBACKSLASH, kKeyOem102, "oem102"},
    {SDL_SCANCODE_F11, kKeyF11, "f11"},
    {SDL_SCANCODE_F12, kKeyF12, "f12"},
    {SDL_SCANCODE_KP_ENTER, kKeyNumPadEnter, "kpenter"},
    {SDL_SCANCODE_RCTRL, kKeyRightControl, "rctrl"},
    {SDL_SCANCODE_KP_DIVIDE, kKeyNumPadDivide, "kpdivide"},
    {SDL_SCANCODE_PRINTSCREEN, kKeyPrintScreen, "printscreen"},
    {SDL_SCANCODE_RALT, kKeyRightAlt, "ralt"},
    {SDL_SCANCODE_PAUSE, kKeyPause, "pause"},
    {SDL_SCANCODE_HOME, kKeyHome, "home"},
    {SDL_SCANCODE_UP, kKeyUp, "up"},
    {SDL_SCANCODE_PAGEUP, kKeyPageUp, "pageup"},
    {SDL_SCANCODE_LEFT, kKeyLeft, "left"},
    {SDL_SCANCODE_RIGHT, kKeyRight, "right"},
    {SDL_SCANCODE_END, kKeyEnd, "end"},
    {SDL_SCANCODE_DOWN, kKeyDown, "down"},
    {SDL_SCANCODE_PAGEDOWN, kKeyPageDown, "pagedown"},
    {SDL_SCANCODE_INSERT, kKeyInsert, "insert"},
    {SDL_SCANCODE_DELETE, kKeyDelete, "delete"},
    {SDL_SCANCODE_LGUI, kKeyLeftWindows, "lwin"},
    {SDL_SCANCODE_RGUI, kKeyRightWindows, "rwin"},
    {SDL_SCANCODE_APPLICATION, kKeyApps, "apps"},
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
        if (row.code == keyCode) return SDL_GetScancodeName(row.scancode);
    return "";
}

int KeyCodeForSdlName(const std::string& name) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    return scancode == SDL_SCANCODE_UNKNOWN ? 0 : KeyCodeForScancode(scancode);
}

const char* KeyNameForCode(int keyCode) {
    for (const KeyRow& row : kKeys)
        if (row.code == keyCode) return row.name;
    return nullptr;
}

}  // namespace kit
