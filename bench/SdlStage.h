// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The same busy stage frame drawn through SDL's software renderer, as a plain SDL game would.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "bench/StageLayout.h"

namespace bench {

class SdlStage {
public:
    SdlStage();  // a 640x480 ARGB8888 surface, textures from the game's PNGs; stops the run on failure
    ~SdlStage();
    SdlStage(const SdlStage&) = delete;
    SdlStage& operator=(const SdlStage&) = delete;

    // Draws and flushes the renderer's queue, so the pixels are on the surface afterwards.
    void Draw(const StageLayout& layout, unsigned parts) const;
    const SDL_Surface* Surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* apple_ = nullptr;
    SDL_Texture* cloud_ = nullptr;
    SDL_Texture* girl_ = nullptr;
    SDL_Texture* arrow_ = nullptr;
    // The apple count as an SDL game caches it while the count stays: edge and body textures.
    SDL_Texture* textEdge_ = nullptr;
    SDL_Texture* textBody_ = nullptr;
};

// The font file the kit uses, so that both sides rasterise the same glyphs.
const char* GameFontFile();

// An SDL_ttf text as one straight-alpha surface: the body (plain font) over its edge
// (outlined font), which is what a developer composites by hand with two font objects.
SDL_Surface* RenderEdgedText(TTF_Font* plain, TTF_Font* outline, int edge, const char* text, SDL_Color body,
                             SDL_Color edgeColor);

}  // namespace bench
