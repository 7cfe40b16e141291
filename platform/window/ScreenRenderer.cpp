// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A desktop's screen: one streaming texture, scaled by SDL's renderer to fit the window.
#include <SDL.h>

#include <cstdint>

#include "platform/core/Image.h"
#include "platform/text/ScreenLog.h"
#include "platform/window/PictureFit.h"
#include "platform/window/Screen.h"

namespace kit {

struct Screen::State {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool sharp = false;
    bool vsync = false;
};

Screen::Screen() : state_(std::make_unique<State>()) {}

Screen::~Screen() { Close(); }

bool Screen::Open(SDL_Window* window, bool vsync) {
    State& s = *state_;
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    s.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    if (!s.renderer) return false;
    s.texture =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!s.texture) return false;
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);  // until a whole multiple
    SDL_RendererInfo info{};
    s.vsync = vsync && SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return true;
}

void Screen::Close() {
    State& s = *state_;
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    s.texture = nullptr;
    s.renderer = nullptr;
}

void Screen::OutputSize(int* width, int* height) const {
    if (SDL_GetRendererOutputSize(state_->renderer, width, height) != 0) *width = *height = 0;
}

bool Screen::Vsynced() const { return state_->vsync; }

void Screen::StopVsync() {
    state_->vsync = false;
    SDL_RenderSetVSync(state_->renderer, 0);
}

void Screen::Show(const Compose& compose) {
    State& s = *state_;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.texture, nullptr, &pixels, &pitch) == 0) {
        auto* out = static_cast<std::uint32_t*>(pixels);
        if (compose) {
            compose(out, pitch / 4);
        } else {
            text::ComposeFrame(out, pitch / 4);
        }
        SDL_UnlockTexture(s.texture);
    }
    int width = 0;
    int height = 0;
    OutputSize(&width, &height);
    const PictureArea area = FitPicture(width, height);
    if (area.sharp != s.sharp &&
        SDL_SetTextureScaleMode(s.texture, area.sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear) == 0)
        s.sharp = area.sharp;
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &target);
    SDL_RenderPresent(s.renderer);
}

}  // namespace kit
