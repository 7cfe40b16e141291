// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Preloaded into the game by the window tests: a line in presents.log, in the game's folder, for
// each frame it presents and each part of a frame it puts into its texture, counted at SDL's door.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {

struct Rect {  // SDL_Rect
    int x;
    int y;
    int w;
    int h;
};

void Note(const std::string& line) {
    static const int log = open("presents.log", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log >= 0 && write(log, line.data(), line.size()) < 0) return;
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto next = Next<void (*)(void*)>("SDL_RenderPresent");
    next(renderer);
    Note("present\n");
}

extern "C" int SDL_UpdateTexture(void* texture, const Rect* rect, const void* pixels, int pitch) {
    static const auto next = Next<int (*)(void*, const Rect*, const void*, int)>("SDL_UpdateTexture");
    Note(rect ? "put " + std::to_string(rect->x) + " " + std::to_string(rect->y) + " " + std::to_string(rect->w) + " " +
                    std::to_string(rect->h) + "\n"
              : std::string("put whole\n"));
    return next(texture, rect, pixels, pitch);
}

extern "C" int SDL_LockTexture(void* texture, const Rect* rect, void** pixels, int* pitch) {
    static const auto next = Next<int (*)(void*, const Rect*, void**, int*)>("SDL_LockTexture");
    Note("put whole\n");
    return next(texture, rect, pixels, pitch);
}
