// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The web page's touch buttons press the game's own keys, as a pad's buttons do, whatever keys
// the keyboard has been given, and the theatre's: the page calls this export as a finger goes down
// on one or leaves it.
#include <emscripten/em_macros.h>

#include <iterator>

#include "platform/KeyCodes.h"
#include "platform/input/Input.h"

namespace {

// In the page's order (platform/page/README.md): Left, Right, Up, Down, OK, then the theatre's
// keys the game's five do not stand for: pause, one pass forward, to the start, take over, stop.
constexpr int kButtonKeys[] = {kKeyLeft,  kKeyRight,  kKeyUp,   kKeyDown, kKeyEnter,
                               kKeySpace, kKeyPeriod, kKeyHome, kKeyTab,  kKeyEscape};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lorimellPageButton(int button, int held) {
    if (button < 0 || button >= static_cast<int>(std::size(kButtonKeys))) return;
    kit::input::SetPageButtonHeld(kButtonKeys[button], held != 0);
}
