// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A page's screen: the frame composed once in the canvas's own byte order and put on the canvas
// as it lies in the wasm memory; the page's style scales the canvas to the window.
#include <SDL.h>
#include <wasm_simd128.h>

#include <cstdint>
#include <vector>

#include "platform/core/Image.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/ScreenLog.h"
#include "platform/page/PageBridge.h"
#include "platform/window/Screen.h"

namespace kit {
namespace {

// The kit's 0x00RRGGBB, bytes B, G, R, 0, as the canvas's R, G, B, A, opaque: four pixels a step,
// as a plain loop here costs more than the rest of a stage pass. `to` may be `from`.
void ToCanvasOrder(const std::uint32_t* from, std::uint32_t* to, std::size_t pixels) {
    const v128_t order = wasm_i8x16_make(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const v128_t opaque = wasm_u32x4_splat(0xff000000u);
    for (std::size_t i = 0; i < pixels; i += 4)
        wasm_v128_store(to + i, wasm_v128_or(wasm_i8x16_swizzle(wasm_v128_load(from + i), order), opaque));
}

}  // namespace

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

void Screen::Show(const Compose& compose) {
    std::vector<std::uint32_t>& frame = state_->frame;
    if (compose) {
        compose(frame.data(), kScreenWidth);
        ToCanvasOrder(frame.data(), frame.data(), frame.size());
    } else if (graphics::IsScreenLogEmpty()) {
        // Without the on-screen log the back buffer is the frame, and goes over in the one pass.
        ToCanvasOrder(graphics::BackBuffer().pixels.data(), frame.data(), frame.size());
    } else {
        graphics::ComposeFrame(frame.data(), kScreenWidth);
        ToCanvasOrder(frame.data(), frame.data(), frame.size());
    }
    PutFrameOnCanvas(frame.data(), kScreenWidth, kScreenHeight);
}

}  // namespace kit
