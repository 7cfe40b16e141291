// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A page's screen: the frame, drawn in the canvas's own byte order (ScreenOrderCanvas.cpp), put
// on the canvas as it lies in the wasm memory; the page's style scales the canvas to the window.
// The canvas keeps what it was given, so a frame puts only what changed since the one before.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Image.h"
#include "platform/graphics/Graphics.h"
#include "platform/page/PageBridge.h"
#include "platform/text/ScreenLog.h"
#include "platform/window/Screen.h"

namespace kit {

struct Screen::State {
    SDL_Window* window = nullptr;
    std::vector<std::uint32_t> frame;
    bool canvasHoldsBackBuffer = false;  // as it was last put there, so only changes need putting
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
    state_->canvasHoldsBackBuffer = false;
}

void Screen::OutputSize(int* width, int* height) const { SDL_GetWindowSizeInPixels(state_->window, width, height); }

bool Screen::Vsynced() const { return false; }

void Screen::StopVsync() {}

// The canvas keeps what it was given whatever covers the page.
void Screen::ShowAgain() {}
void Screen::PresentAgain() {}

bool Screen::Show(const Compose& compose) {
    // Without the on-screen log the back buffer is the frame, and goes to the canvas as it is:
    // only the part that changed, once the canvas holds the frame before.
    if (!compose && text::IsScreenLogEmpty()) {
        const Image& back = graphics::BackBufferToRead();
        graphics::ScreenRect changed = graphics::TakeChangedRect();
        if (!state_->canvasHoldsBackBuffer) changed = {0, 0, kScreenWidth, kScreenHeight};
        state_->canvasHoldsBackBuffer = true;
        PutFrameOnCanvas(back.pixels.data(), kScreenWidth, kScreenHeight, changed.x1, changed.y1,
                         changed.x2 - changed.x1, changed.y2 - changed.y1);
        return true;
    }
    state_->canvasHoldsBackBuffer = false;
    std::vector<std::uint32_t>& frame = state_->frame;
    if (compose) {
        compose(frame.data(), kScreenWidth);
    } else {
        text::ComposeFrame(frame.data(), kScreenWidth);
    }
    PutFrameOnCanvas(frame.data(), kScreenWidth, kScreenHeight, 0, 0, kScreenWidth, kScreenHeight);
    return true;
}

}  // namespace kit
