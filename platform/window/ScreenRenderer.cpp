// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A desktop's screen: one streaming texture, scaled by SDL's renderer to fit the window. The
// texture keeps the last frame, so a frame puts only what changed into it, and one where nothing
// changed is not shown again unless the window lost its picture.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Image.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/ScreenLog.h"
#include "platform/window/PictureFit.h"
#include "platform/window/Screen.h"

namespace kit {
namespace {

using graphics::ScreenRect;

constexpr ScreenRect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};
// A third of a second of presents after the window opens or anything happens to it.
constexpr int kSettlingPresents = 20;

enum class Held { kNothing, kBackBuffer, kComposed };  // what the texture holds

// Puts `part` of a whole frame into the texture; false when SDL would not.
bool Put(SDL_Texture* texture, const ScreenRect& part, const std::uint32_t* frame) {
    const SDL_Rect rect{part.x1, part.y1, part.x2 - part.x1, part.y2 - part.y1};
    const std::uint32_t* first = frame + static_cast<std::ptrdiff_t>(part.y1) * kScreenWidth + part.x1;
    return SDL_UpdateTexture(texture, &rect, first, kScreenWidth * static_cast<int>(sizeof(std::uint32_t))) == 0;
}

// Around every pixel where two whole frames differ.
ScreenRect Difference(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& now) {
    ScreenRect around{kScreenWidth, kScreenHeight, 0, 0};
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint32_t* a = before.data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
        const std::uint32_t* b = now.data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
        if (std::equal(a, a + kScreenWidth, b)) continue;
        int left = 0;
        while (a[left] == b[left]) ++left;
        int right = kScreenWidth;
        while (a[right - 1] == b[right - 1]) --right;
        around = {std::min(around.x1, left), std::min(around.y1, y), std::max(around.x2, right), y + 1};
    }
    return around.Empty() ? ScreenRect{} : around;
}

}  // namespace

struct Screen::State {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool sharp = false;
    bool vsync = false;
    Held held = Held::kNothing;
    // Presents still owed whatever changed: a window manager may place, scale or map the window
    // some frames after the event that says so, or with none, and what it showed then is lost.
    int settling = kSettlingPresents;
    int shownWidth = 0;  // the window's drawable size at the last present
    int shownHeight = 0;
    // With the on-screen log or a screen of the kit's own over the game, the frame composed now
    // and the one the texture holds: which pixels changed is found by comparing them.
    std::vector<std::uint32_t> composed;
    std::vector<std::uint32_t> shown;

    // Without the on-screen log the back buffer is the frame, and the drawing knows what changed.
    bool PutBackBuffer();
    bool PutComposed(const Compose& compose);
};

bool Screen::State::PutBackBuffer() {
    const Image& back = graphics::BackBufferToRead();
    const ScreenRect drawn = graphics::TakeChangedRect();
    const ScreenRect changed = held == Held::kBackBuffer ? drawn : kWholeScreen;
    if (changed.Empty()) return false;
    held = Put(texture, changed, back.pixels.data()) ? Held::kBackBuffer : Held::kNothing;
    return true;
}

bool Screen::State::PutComposed(const Compose& compose) {
    composed.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    if (compose) {
        compose(composed.data(), kScreenWidth);
    } else {
        text::ComposeFrame(composed.data(), kScreenWidth);
    }
    const ScreenRect changed = held == Held::kComposed ? Difference(shown, composed) : kWholeScreen;
    if (changed.Empty()) return false;
    held = Put(texture, changed, composed.data()) ? Held::kComposed : Held::kNothing;
    composed.swap(shown);
    return true;
}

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
    s.held = Held::kNothing;
    s.settling = kSettlingPresents;
}

void Screen::OutputSize(int* width, int* height) const {
    if (SDL_GetRendererOutputSize(state_->renderer, width, height) != 0) *width = *height = 0;
}

bool Screen::Vsynced() const { return state_->vsync; }

void Screen::StopVsync() {
    state_->vsync = false;
    SDL_RenderSetVSync(state_->renderer, 0);
}

void Screen::ShowAgain() { state_->settling = kSettlingPresents; }

bool Screen::Show(const Compose& compose) {
    State& s = *state_;
    const bool changed = !compose && text::IsScreenLogEmpty() ? s.PutBackBuffer() : s.PutComposed(compose);
    int width = 0;
    int height = 0;
    OutputSize(&width, &height);
    // A window manager may give the window its size without SDL telling of it.
    const bool resized = width != s.shownWidth || height != s.shownHeight;
    if (!changed && !resized && s.settling == 0) return false;
    if (s.settling > 0) --s.settling;
    s.shownWidth = width;
    s.shownHeight = height;
    PresentAgain();
    return true;
}

void Screen::PresentAgain() {
    State& s = *state_;
    const PictureArea area = FitPicture(s.shownWidth, s.shownHeight);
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
