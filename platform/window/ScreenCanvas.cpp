// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A page's screen: the frame composed once in the canvas's own byte order and put on the canvas
// as it lies in the wasm memory; the page's style scales the canvas to the window.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Image.h"
#include "platform/graphics/Graphics.h"
#include "platform/page/PageBridge.h"
#include "platform/window/Screen.h"

namespace kit {

struct Screen::State {
    SDL_Window* window = nullptr;
    std::vector<std::uint32_t> frame;
};

Screen::Screen() : state_(std::make_unique<State>()) {}

Screen::~Screen() { Close(); }

// The browser's animation frames pace the page (FramePacerWeb.cpp), never a vertical blank here.
bool Screen::Open(SDL_Window* window, bool /*vsync*/) {
    state_->window = window;
    state_->frame.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    return true;
}

void Screen::Close() {
    state_->window = nullptr;
    state_->frame = {};
}

void Screen::OutputSize(int* width, int* height) const { SDL_GetWindowSizeInPixels(state_->window, width, height); }

bool Screen::Vsynced() const { return false; }

void Screen::StopVsync() {}

void Screen::Show() {
    std::vector<std::uint32_t>& frame = state_->frame;
    graphics::ComposeFrame(frame.data(), kScreenWidth);
    // The kit's 0x00RRGGBB becomes the canvas's bytes R, G, B, A, opaque.
    for (std::uint32_t& pixel : frame)
        pixel = 0xff000000u | (pixel & 0x0000ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
    PutFrameOnCanvas(frame.data(), kScreenWidth, kScreenHeight);
}

}  // namespace kit
