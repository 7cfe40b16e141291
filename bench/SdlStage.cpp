// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The stage's draw calls through SDL_Renderer's software back end on a plain surface.
#include "bench/SdlStage.h"

#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "bench/BenchData.h"
#include "platform/text/FontFile.h"

namespace bench {
namespace {

// The stage's apple count: 16 pixels with a 1-pixel edge.
constexpr int kEdge = 1;
constexpr int kFontSize = 16;

// Never returns null: a failed load or upload ends the run through Fail. The texture holds its own
// copy of the pixels, so the surface can be freed before the result is checked.
SDL_Texture* LoadTexture(SDL_Renderer* renderer, const char* relative) {
    SDL_Surface* surface = IMG_Load(DataPath(relative).c_str());
    if (!surface) Fail(std::string("IMG_Load ") + relative + ": " + IMG_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) Fail(std::string("SDL_CreateTextureFromSurface: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Draws unscaled with the top left corner at `at`, since the target takes the texture's own size;
// whatever falls outside the surface is clipped by SDL.
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, Point at) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect rect{at.x, at.y, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &rect);
}

// What `a` does depends on the renderer's draw blend mode, which the caller sets first: under NONE
// the colour simply replaces the pixels, under ADD it is scaled by a/255 and added.
void Fill(SDL_Renderer* renderer, SDL_Rect rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderFillRect(renderer, &rect);
}

// The outline is a setting of the font object, so plain and outlined text each need a font opened
// for them. The caller closes it.
TTF_Font* OpenFont(int outline) {
    TTF_Font* font = TTF_OpenFont(GameFontFile(), kFontSize);
    if (!font) Fail(std::string("TTF_OpenFont: ") + TTF_GetError());
    TTF_SetFontKerning(font, 0);
    TTF_SetFontOutline(font, outline);
    return font;
}

}  // namespace

// Looked up on the first call only; the pointer stays valid because the string is static.
const char* GameFontFile() {
    static const std::string file = kit::text::FindTextFontFile();
    if (file.empty()) Fail("no font file found");
    return file.c_str();
}

// `outline` must have been opened with an outline of `edge` pixels: its glyphs then grow by that
// much on each side, and the face fits at (edge, edge). With an edge of 1 the rim reaches one
// pixel beyond the face all round. The caller frees the returned surface.
SDL_Surface* RenderEdgedText(TTF_Font* plain, TTF_Font* outline, int edge, const char* text, SDL_Color body,
                             SDL_Color edgeColor) {
    SDL_Surface* rim = TTF_RenderUTF8_Blended(outline, text, edgeColor);
    SDL_Surface* face = TTF_RenderUTF8_Blended(plain, text, body);
    if (!rim || !face) Fail(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
    SDL_Rect at{edge, edge, face->w, face->h};
    SDL_BlitSurface(face, nullptr, rim, &at);
    SDL_FreeSurface(face);
    return rim;
}

// The surface comes first because the software renderer draws into it, and the textures belong to
// that renderer. The text is rasterised here once, so Draw pays only for two texture copies.
SdlStage::SdlStage() {
    if (TTF_Init() != 0) Fail(std::string("TTF_Init: ") + TTF_GetError());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) Fail(std::string("SDL_CreateRGBSurfaceWithFormat: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Fail(std::string("SDL_CreateSoftwareRenderer: ") + SDL_GetError());
    apple_ = LoadTexture(renderer_, "data/image/apple.png");
    cloud_ = LoadTexture(renderer_, "data/image/cloud.png");
    girl_ = LoadTexture(renderer_, "data/image/lorimell_right.png");
    arrow_ = LoadTexture(renderer_, "data/image/allow.png");

    TTF_Font* plain = OpenFont(0);
    TTF_Font* outline = OpenFont(kEdge);
    char text[32];
    std::snprintf(text, sizeof text, "%3d Apples", kAppleCount);
    SDL_Surface* edge = TTF_RenderUTF8_Blended(outline, text, SDL_Color{0, 0, 0, 255});
    SDL_Surface* body = TTF_RenderUTF8_Blended(plain, text, SDL_Color{255, 255, 255, 255});
    if (!edge || !body) Fail(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
    textEdge_ = SDL_CreateTextureFromSurface(renderer_, edge);
    textBody_ = SDL_CreateTextureFromSurface(renderer_, body);
    SDL_FreeSurface(edge);
    SDL_FreeSurface(body);
    TTF_CloseFont(plain);
    TTF_CloseFont(outline);
    if (!textEdge_ || !textBody_) Fail(std::string("text textures: ") + SDL_GetError());
    SDL_SetTextureBlendMode(textEdge_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(textBody_, SDL_BLENDMODE_BLEND);
}

SdlStage::~SdlStage() {
    // Textures go before their renderer, and the renderer before the surface it draws into.
    for (SDL_Texture* t : {apple_, cloud_, girl_, arrow_, textEdge_, textBody_}) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
}

void SdlStage::Draw(const StageLayout& layout, unsigned parts) const {
    if (parts & kFills) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        Fill(renderer_, {0, 0, 640, 480}, 150, 210, 255, 255);
        // SDL takes a width and height where the kit's FillBox takes corners, hence the
        // subtraction to end at row 480.
        Fill(renderer_, {0, kGroundTop, 640, 480 - kGroundTop}, 90, 170, 60, 255);
    }
    if (parts & kSprites) {
        Copy(renderer_, girl_, layout.girl);
        for (const Point& p : layout.backClouds) Copy(renderer_, cloud_, p);
        for (const Point& p : layout.apples) Copy(renderer_, apple_, p);
        Copy(renderer_, arrow_, layout.arrow);
        for (const Point& p : layout.frontClouds) Copy(renderer_, cloud_, p);
    }
    if (parts & kText) {
        Copy(renderer_, textEdge_, layout.text);
        // The outlined picture has a margin of kEdge pixels, so the body is shifted by it: text at
        // x 10 has its edge picture at 10 and its body at 11.
        Copy(renderer_, textBody_, {layout.text.x + kEdge, layout.text.y + kEdge});
    }
    if (parts & kFade) {
        // White added at kFadeParam/255, the kit's additive fill.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
        Fill(renderer_, {0, 0, 640, 480}, 255, 255, 255, static_cast<Uint8>(kFadeParam));
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    // SDL may queue draw calls; flushing makes the pixels land in the surface within this call, so
    // a timed frame includes its own drawing.
    SDL_RenderFlush(renderer_);
}

}  // namespace bench
