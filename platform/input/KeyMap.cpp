// The table between SDL scancodes, DirectInput key codes and the runner's key names.
#include "platform/input/KeyMap.h"

#include <SDL.h>

#include <cstring>

namespace kit {
namespace {

struct KeyRow {
    SDL_Scancode scancode;
    int code;
    const char* name;
};

constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, "escape"},    {SDL_SCANCODE_1, 0x02, "1"},
    {SDL_SCANCODE_2, 0x03, "2"},              {SDL_SCANCODE_3, 0x04, "3"},
    {SDL_SCANCODE_4, 0x05, "4"},              {SDL_SCANCODE_5, 0x06, "5"},
    {SDL_SCANCODE_6, 0x07, "6"},              {SDL_SCANCODE_7, 0x08, "7"},
    {SDL_SCANCODE_8, 0x09, "8"},              {SDL_SCANCODE_9, 0x0A, "9"},
    {SDL_SCANCODE_0, 0x0B, "0"},              {SDL_SCANCODE_MINUS, 0x0C, "minus"},
    {SDL_SCANCODE_EQUALS, 0x0D, "equals"},    {SDL_SCANCODE_BACKSPACE, 0x0E, "backspace"},
    {SDL_SCANCODE_TAB, 0x0F, "tab"},          {SDL_SCANCODE_Q, 0x10, "q"},
    {SDL_SCANCODE_W, 0x11, "w"},              {SDL_SCANCODE_E, 0x12, "e"},
    {SDL_SCANCODE_R, 0x13, "r"},              {SDL_SCANCODE_T, 0x14, "t"},
    {SDL_SCANCODE_Y, 0x15, "y"},              {SDL_SCANCODE_U, 0x16, "u"},
    {SDL_SCANCODE_I, 0x17, "i"},              {SDL_SCANCODE_O, 0x18, "o"},
    {SDL_SCANCODE_P, 0x19, "p"},              {SDL_SCANCODE_LEFTBRACKET, 0x1A, "leftbracket"},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, "rightbracket"}, {SDL_SCANCODE_RETURN, 0x1C, "enter"},
    {SDL_SCANCODE_LCTRL, 0x1D, "lctrl"},      {SDL_SCANCODE_A, 0x1E, "a"},
    {SDL_SCANCODE_S, 0x1F, "s"},              {SDL_SCANCODE_D, 0x20, "d"},
    {SDL_SCANCODE_F, 0x21, "f"},              {SDL_SCANCODE_G, 0x22, "g"},
    {SDL_SCANCODE_H, 0x23, "h"},              {SDL_SCANCODE_J, 0x24, "j"},
    {SDL_SCANCODE_K, 0x25, "k"},              {SDL_SCANCODE_L, 0x26, "l"},
    {SDL_SCANCODE_SEMICOLON, 0x27, "semicolon"}, {SDL_SCANCODE_APOSTROPHE, 0x28, "apostrophe"},
    {SDL_SCANCODE_GRAVE, 0x29, "grave"},      {SDL_SCANCODE_LSHIFT, 0x2A, "lshift"},
    {SDL_SCANCODE_BACKSLASH, 0x2B, "backslash"}, {SDL_SCANCODE_Z, 0x2C, "z"},
    {SDL_SCANCODE_X, 0x2D, "x"},              {SDL_SCANCODE_C, 0x2E, "c"},
    {SDL_SCANCODE_V, 0x2F, "v"},              {SDL_SCANCODE_B, 0x30, "b"},
    {SDL_SCANCODE_N, 0x31, "n"},              {SDL_SCANCODE_M, 0x32, "m"},
    {SDL_SCANCODE_COMMA, 0x33, "comma"},      {SDL_SCANCODE_PERIOD, 0x34, "period"},
    {SDL_SCANCODE_SLASH, 0x35, "slash"},      {SDL_SCANCODE_RSHIFT, 0x36, "rshift"},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, "kpmultiply"}, {SDL_SCANCODE_LALT, 0x38, "lalt"},
    {SDL_SCANCODE_SPACE, 0x39, "space"},      {SDL_SCANCODE_CAPSLOCK, 0x3A, "capslock"},
    {SDL_SCANCODE_F1, 0x3B, "f1"},            {SDL_SCANCODE_F2, 0x3C, "f2"},
    {SDL_SCANCODE_F3, 0x3D, "f3"},            {SDL_SCANCODE_F4, 0x3E, "f4"},
    {SDL_SCANCODE_F5, 0x3F, "f5"},            {SDL_SCANCODE_F6, 0x40, "f6"},
    {SDL_SCANCODE_F7, 0x41, "f7"},            {SDL_SCANCODE_F8, 0x42, "f8"},
    {SDL_SCANCODE_F9, 0x43, "f9"},            {SDL_SCANCODE_F10, 0x44, "f10"},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, "numlock"}, {SDL_SCANCODE_SCROLLLOCK, 0x46, "scrolllock"},
    {SDL_SCANCODE_KP_7, 0x47, "kp7"},         {SDL_SCANCODE_KP_8, 0x48, "kp8"},
    {SDL_SCANCODE_KP_9, 0x49, "kp9"},         {SDL_SCANCODE_KP_MINUS, 0x4A, "kpminus"},
    {SDL_SCANCODE_KP_4, 0x4B, "kp4"},         {SDL_SCANCODE_KP_5, 0x4C, "kp5"},
    {SDL_SCANCODE_KP_6, 0x4D, "kp6"},         {SDL_SCANCODE_KP_PLUS, 0x4E, "kpplus"},
    {SDL_SCANCODE_KP_1, 0x4F, "kp1"},         {SDL_SCANCODE_KP_2, 0x50, "kp2"},
    {SDL_SCANCODE_KP_3, 0x51, "kp3"},         {SDL_SCANCODE_KP_0, 0x52, "kp0"},
    {SDL_SCANCODE_KP_PERIOD, 0x53, "kpperiod"}, {SDL_SCANCODE_NONUSBACKSLASH, 0x56, "oem102"},
    {SDL_SCANCODE_F11, 0x57, "f11"},          {SDL_SCANCODE_F12, 0x58, "f12"},
    {SDL_SCANCODE_KP_ENTER, 0x9C, "kpenter"}, {SDL_SCANCODE_RCTRL, 0x9D, "rctrl"},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5, "kpdivide"}, {SDL_SCANCODE_PRINTSCREEN, 0xB7, "printscreen"},
    {SDL_SCANCODE_RALT, 0xB8, "ralt"},        {SDL_SCANCODE_PAUSE, 0xC5, "pause"},
    {SDL_SCANCODE_HOME, 0xC7, "home"},        {SDL_SCANCODE_UP, 0xC8, "up"},
    {SDL_SCANCODE_PAGEUP, 0xC9, "pageup"},    {SDL_SCANCODE_LEFT, 0xCB, "left"},
    {SDL_SCANCODE_RIGHT, 0xCD, "right"},      {SDL_SCANCODE_END, 0xCF, "end"},
    {SDL_SCANCODE_DOWN, 0xD0, "down"},        {SDL_SCANCODE_PAGEDOWN, 0xD1, "pagedown"},
    {SDL_SCANCODE_INSERT, 0xD2, "insert"},    {SDL_SCANCODE_DELETE, 0xD3, "delete"},
    {SDL_SCANCODE_LGUI, 0xDB, "lwin"},        {SDL_SCANCODE_RGUI, 0xDC, "rwin"},
    {SDL_SCANCODE_APPLICATION, 0xDD, "apps"},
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

}  // namespace kit
