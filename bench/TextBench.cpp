// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Text: the kit's cached and first-time DrawTextToHandle vs SDL_ttf rendering an edged text each time.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchData.h"
#include "bench/SdlStage.h"
#include "platform/Platform.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Text.h"

namespace {

// The title menu's first entry, in its font: 30 pixels with a 2-pixel black edge.
constexpr const char* kText = "GAME START";
constexpr int kSize = 30;
constexpr int kEdge = 2;
constexpr int kX = 80;
constexpr int kY = 340;
const SDL_Color kCyan{0, 255, 255, 255};
const SDL_Color kBlack{0, 0, 0, 255};

FontHandle KitFont() {
    static const FontHandle font = [] {
        kit::graphics::Init();
        if (!kit::text::Init()) bench::Fail("the kit found no font");
        const FontHandle f = CreateFontToHandle("pop", kSize, -1, 19, -1, kEdge, 0, -1);
        if (f == -1) bench::Fail("the kit cannot create a font");
        return f;
    }();
    return font;
}

struct SdlText {
    SDL_Surface* screen = nullptr;
    TTF_Font* plain = nullptr;
    TTF_Font* outline = nullptr;
};

TTF_Font* OpenFont(int outline) {
    TTF_Font* font = TTF_OpenFont(bench::GameFontFile(), kSize);
    if (!font) bench::Fail(std::string("TTF_OpenFont: ") + TTF_GetError());
    TTF_SetFontKerning(font, 0);
    TTF_SetFontOutline(font, outline);
    return font;
}

// Set up once; fonts stay open for the whole run, as a game keeps them.
const SdlText& Sdl() {
    static const SdlText text = [] {
        if (TTF_Init() != 0) bench::Fail(std::string("TTF_Init: ") + TTF_GetError());
        SdlText t;
        t.screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!t.screen) bench::Fail(std::string("SDL_CreateRGBSurfaceWithFormat: ") + SDL_GetError());
        t.plain = OpenFont(0);
        t.outline = OpenFont(kEdge);
        return t;
    }();
    return text;
}

// The same text again: the kit finds it in its cache and only blends it on.
void BM_Text_kit_cached(benchmark::State& state) {
    const FontHandle font = KitFont();
    for (auto _ : state) {
        DrawTextToHandle(kX, kY, kText, MakeColor(0, 255, 255), font, 0, 0);
        benchmark::ClobberMemory();
    }
}

// A text not yet in the cache: a new colour each time makes it rasterise again.
void BM_Text_kit_first(benchmark::State& state) {
    const FontHandle font = KitFont();
    Color color = 0x000100;
    for (auto _ : state) {
        DrawTextToHandle(kX, kY, kText, color, font, 0, 0);
        color = (color + 0x010203u) & 0xFFFFFFu;
        benchmark::ClobberMemory();
    }
}

// What an SDL game does without a cache: render edge and body, composite, blit, free.
void BM_Text_sdl_ttf_uncached(benchmark::State& state) {
    const SdlText& sdl = Sdl();
    for (auto _ : state) {
        SDL_Surface* text = bench::RenderEdgedText(sdl.plain, sdl.outline, kEdge, kText, kCyan, kBlack);
        SDL_Rect at{kX, kY, text->w, text->h};
        SDL_BlitSurface(text, nullptr, sdl.screen, &at);
        SDL_FreeSurface(text);
        benchmark::ClobberMemory();
    }
}

// The same with one font object whose outline is switched: each switch empties its glyph cache.
void BM_Text_sdl_ttf_one_font_switched(benchmark::State& state) {
    const SdlText& sdl = Sdl();
    TTF_Font* font = sdl.plain;
    for (auto _ : state) {
        TTF_SetFontOutline(font, kEdge);
        SDL_Surface* rim = TTF_RenderUTF8_Blended(font, kText, kBlack);
        TTF_SetFontOutline(font, 0);
        SDL_Surface* face = TTF_RenderUTF8_Blended(font, kText, kCyan);
        if (!rim || !face) bench::Fail(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
        SDL_Rect inner{kEdge, kEdge, face->w, face->h};
        SDL_BlitSurface(face, nullptr, rim, &inner);
        SDL_Rect at{kX, kY, rim->w, rim->h};
        SDL_BlitSurface(rim, nullptr, sdl.screen, &at);
        SDL_FreeSurface(face);
        SDL_FreeSurface(rim);
        benchmark::ClobberMemory();
    }
}

// An SDL game's own cache: the composited surface kept and blitted every frame.
void BM_Text_sdl_blit_cached(benchmark::State& state) {
    const SdlText& sdl = Sdl();
    SDL_Surface* text = bench::RenderEdgedText(sdl.plain, sdl.outline, kEdge, kText, kCyan, kBlack);
    for (auto _ : state) {
        SDL_Rect at{kX, kY, text->w, text->h};
        SDL_BlitSurface(text, nullptr, sdl.screen, &at);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(text);
}

}  // namespace

BENCHMARK(BM_Text_kit_cached)->Name("BM_Text/kit_cached");
BENCHMARK(BM_Text_sdl_blit_cached)->Name("BM_Text/sdl_blit_cached");
BENCHMARK(BM_Text_kit_first)->Name("BM_Text/kit_first");
BENCHMARK(BM_Text_sdl_ttf_uncached)->Name("BM_Text/sdl_ttf_uncached");
BENCHMARK(BM_Text_sdl_ttf_one_font_switched)->Name("BM_Text/sdl_ttf_one_font_switched");

BENCHMARK_MAIN();
