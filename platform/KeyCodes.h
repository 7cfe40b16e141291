// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The keyboard codes IsKeyDown speaks: DirectInput's, named once for the game and the kit.
#pragma once

// Every code is below this; IsKeyDown is 0 for anything outside 1..kKeyCodeCount-1.
constexpr int kKeyCodeCount = 256;

// The main block, row by row.
constexpr int kKeyEscape = 0x01;
constexpr int kKey1 = 0x02;
constexpr int kKey2 = 0x03;
constexpr int kKey3 = 0x04;
constexpr int kKey4 = 0x05;
constexpr int kKey5 = 0x06;
constexpr int kKey6 = 0x07;
constexpr int kKey7 = 0x08;
constexpr int kKey8 = 0x09;
constexpr int kKey9 = 0x0A;
constexpr int kKey0 = 0x0B;
constexpr int kKeyMinus = 0x0C;
constexpr int kKeyEquals = 0x0D;
constexpr int kKeyBackspace = 0x0E;
constexpr int kKeyTab = 0x0F;
constexpr int kKeyQ = 0x10;
constexpr int kKeyW = 0x11;
constexpr int kKeyE = 0x12;
constexpr int kKeyR = 0x13;
constexpr int kKeyT = 0x14;
constexpr int kKeyY = 0x15;
constexpr int kKeyU = 0x16;
constexpr int kKeyI = 0x17;
constexpr int kKeyO = 0x18;
constexpr int kKeyP = 0x19;
constexpr int kKeyLeftBracket = 0x1A;
constexpr int kKeyRightBracket = 0x1B;
constexpr int kKeyEnter = 0x1C;
constexpr int kKeyLeftControl = 0x1D;
constexpr int kKeyA = 0x1E;
constexpr int kKeyS = 0x1F;
constexpr int kKeyD = 0x20;
constexpr int kKeyF = 0x21;
constexpr int kKeyG = 0x22;
constexpr int kKeyH = 0x23;
constexpr int kKeyJ = 0x24;
constexpr int kKeyK = 0x25;
constexpr int kKeyL = 0x26;
constexpr int kKeySemicolon = 0x27;
constexpr int kKeyApostrophe = 0x28;
constexpr int kKeyGrave = 0x29;
constexpr int kKeyLeftShift = 0x2A;
constexpr int kKeyBackslash = 0x2B;
constexpr int kKeyZ = 0x2C;
constexpr int kKeyX = 0x2D;
constexpr int kKeyC = 0x2E;
constexpr int kKeyV = 0x2F;
constexpr int kKeyB = 0x30;
constexpr int kKeyN = 0x31;
constexpr int kKeyM = 0x32;
constexpr int kKeyComma = 0x33;
constexpr int kKeyPeriod = 0x34;
constexpr int kKeySlash = 0x35;
constexpr int kKeyRightShift = 0x36;
constexpr int kKeyLeftAlt = 0x38;
constexpr int kKeySpace = 0x39;
constexpr int kKeyCapsLock = 0x3A;
constexpr int kKeyOem102 = 0x56;  // the extra key beside left Shift on ISO keyboards
constexpr int kKeyRightControl = 0x9D;
constexpr int kKeyRightAlt = 0xB8;
constexpr int kKeyLeftWindows = 0xDB;
constexpr int kKeyRightWindows = 0xDC;
constexpr int kKeyApps = 0xDD;

// The function keys and the keys above the arrows.
constexpr int kKeyF1 = 0x3B;
constexpr int kKeyF2 = 0x3C;
constexpr int kKeyF3 = 0x3D;
constexpr int kKeyF4 = 0x3E;
constexpr int kKeyF5 = 0x3F;
constexpr int kKeyF6 = 0x40;
constexpr int kKeyF7 = 0x41;
constexpr int kKeyF8 = 0x42;
constexpr int kKeyF9 = 0x43;
constexpr int kKeyF10 = 0x44;
constexpr int kKeyF11 = 0x57;
constexpr int kKeyF12 = 0x58;
constexpr int kKeyPrintScreen = 0xB7;
constexpr int kKeyScrollLock = 0x46;
constexpr int kKeyPause = 0xC5;
constexpr int kKeyInsert = 0xD2;
constexpr int kKeyDelete = 0xD3;
constexpr int kKeyHome = 0xC7;
constexpr int kKeyEnd = 0xCF;
constexpr int kKeyPageUp = 0xC9;
constexpr int kKeyPageDown = 0xD1;

// The arrows.
constexpr int kKeyUp = 0xC8;
constexpr int kKeyLeft = 0xCB;
constexpr int kKeyRight = 0xCD;
constexpr int kKeyDown = 0xD0;

// The numeric keypad.
constexpr int kKeyNumLock = 0x45;
constexpr int kKeyNumPadDivide = 0xB5;
constexpr int kKeyNumPadMultiply = 0x37;
constexpr int kKeyNumPadMinus = 0x4A;
constexpr int kKeyNumPadPlus = 0x4E;
constexpr int kKeyNumPadEnter = 0x9C;
constexpr int kKeyNumPadPeriod = 0x53;
constexpr int kKeyNumPad0 = 0x52;
constexpr int kKeyNumPad1 = 0x4F;
constexpr int kKeyNumPad2 = 0x50;
constexpr int kKeyNumPad3 = 0x51;
constexpr int kKeyNumPad4 = 0x4B;
constexpr int kKeyNumPad5 = 0x4C;
constexpr int kKeyNumPad6 = 0x4D;
constexpr int kKeyNumPad7 = 0x47;
constexpr int kKeyNumPad8 = 0x48;
constexpr int kKeyNumPad9 = 0x49;
