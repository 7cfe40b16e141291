// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Choosing SDL's video driver. Left to itself, SDL falls back to its offscreen driver when
// there is no display, and the game would play on with nobody able to see or quit it.
#include "platform/window/VideoDriver.h"

#include <SDL.h>

namespace kit {
namespace {

bool allowWindowless = false;

bool DrawsNowhere(const char* driver) {
    for (const char* nowhere : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, nowhere) == 0) return true;
    return false;
}

bool StartNamed(const char* driver) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool StartVisibleVideo(std::string* why) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) {
        // The player named a driver: use exactly that one, if it shows something.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *why = std::string("SDL_VIDEODRIVER=") + asked + ": " + SDL_GetError();
            return false;
        }
        if (allowWindowless || !DrawsNowhere(SDL_GetCurrentVideoDriver())) return true;
        *why = std::string("SDL_VIDEODRIVER=") + asked + " shows no window";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    std::string tried;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (DrawsNowhere(driver)) continue;
        if (StartNamed(driver)) return true;
        tried += (tried.empty() ? "" : "; ") + std::string(driver) + ": " + SDL_GetError();
    }
    *why = "no display found (" + (tried.empty() ? std::string("no video driver") : tried) + ")";
    return false;
}

void AllowWindowlessVideo() { allowWindowless = true; }

}  // namespace kit
