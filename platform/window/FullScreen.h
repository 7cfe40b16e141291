// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Full screen as each platform offers it: the desktop's window covering its display, the web
// page's full screen.
#pragma once

struct SDL_Window;

namespace kit {

// False when the switch was refused.
bool ShowFullScreen(SDL_Window* window, bool on);
bool IsFullScreen(SDL_Window* window);

}  // namespace kit
