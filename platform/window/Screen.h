// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Where the window's frames go: through SDL's renderer on a desktop, straight onto the canvas in
// a page. One file per kind, chosen by cmake/Platform*.cmake.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

struct SDL_Window;

namespace kit {

class Screen {
public:
    Screen();
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Made for `window`, showing each frame at the display's vertical blank when `vsync` asks it
    // and the driver can; false (SDL's error says why) when the window can show nothing.
    bool Open(SDL_Window* window, bool vsync);
    void Close();
    // The window's drawable size in real pixels.
    void OutputSize(int* width, int* height) const;
    // Showing a frame waits for the vertical blank; StopVsync for a driver that claims it but
    // does not wait.
    bool Vsynced() const;
    void StopVsync();
    // Draws a whole frame into `out`, `pitchPixels` pixels a row.
    using Compose = std::function<void(std::uint32_t* out, int pitchPixels)>;
    // Shows the back buffer with the on-screen log over it, or what `compose` draws, if given;
    // false when the window already shows that picture and nothing was presented.
    bool Show(const Compose& compose);
    // Something happened to the window (uncovered, resized, moved, switched to or from full
    // screen): the next few Shows present even an unchanged picture.
    void ShowAgain();
    // Presents the picture last shown once more, for a refresh that brings no new frame.
    void PresentAgain();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kit
