// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Full screen in a web page: the page's own, of the canvas's container, where the browser
// offers it; the player may leave it with the browser's own key, so it is asked, not kept.
#include "platform/page/PageBridge.h"
#include "platform/window/FullScreen.h"

namespace kit {

bool ShowFullScreen(SDL_Window* /*window*/, bool on) {
    SetPageFullScreen(on ? 1 : 0);
    return true;
}

bool IsFullScreen(SDL_Window* /*window*/) { return IsPageFullScreen() != 0; }

}  // namespace kit
