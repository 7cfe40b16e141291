// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Desktop full screen: the display keeps its mode, the window covers it, no pointer shows.
#include <SDL.h>

#include "platform/window/FullScreen.h"

namespace kit {

bool ShowFullScreen(SDL_Window* window, bool on) {
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
    return true;
}

bool IsFullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

}  // namespace kit
