// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Picture loading: the kit's LoadPicture and DecodePng vs SDL_image, on the 640x480 title picture.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchData.h"
#include "platform/Platform.h"
#include "platform/graphics/PictureCache.h"
#include "platform/graphics/PngImage.h"

namespace {

const std::string& TitlePath() {
    static const std::string path = bench::DataPath("data/image/title.png");
    return path;
}

const std::vector<unsigned char>& TitleBytes() {
    static const std::vector<unsigned char> bytes = bench::ReadFile(TitlePath());
    if (bytes.empty()) bench::Fail("cannot read " + TitlePath());
    return bytes;
}

// From the file, as the game loads it the first time: read, decode, keep under a handle,
// release. The kit's cache of decoded pictures is emptied before each load; a second load of
// an unchanged file is a cache hit (BM_LoadPng/kit_cached).
void BM_LoadPng_kit_LoadPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        kit::graphics::ClearPictureCache();
        state.ResumeTiming();
        const GraphHandle picture = LoadPicture(TitlePath().c_str(), 0);
        if (picture == -1) bench::Fail("LoadPicture failed");
        ReleasePicture(picture);
    }
}

void BM_LoadPng_kit_cached(benchmark::State& state) {
    const GraphHandle kept = LoadPicture(TitlePath().c_str(), 0);
    for (auto _ : state) {
        const GraphHandle picture = LoadPicture(TitlePath().c_str(), 0);
        if (picture == -1) bench::Fail("LoadPicture failed");
        ReleasePicture(picture);
    }
    ReleasePicture(kept);
}

void BM_LoadPng_sdl_image_IMG_Load(benchmark::State& state) {
    for (auto _ : state) {
        SDL_Surface* surface = IMG_Load(TitlePath().c_str());
        if (!surface) bench::Fail(std::string("IMG_Load: ") + IMG_GetError());
        SDL_FreeSurface(surface);
    }
}

// Decoding alone, from bytes already in memory.
void BM_DecodePng_kit_DecodePng(benchmark::State& state) {
    const std::vector<unsigned char>& bytes = TitleBytes();
    for (auto _ : state) {
        kit::Image image;
        if (!kit::DecodePng(bytes.data(), bytes.size(), &image)) bench::Fail("DecodePng failed");
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void BM_DecodePng_sdl_image_IMG_Load_RW(benchmark::State& state) {
    const std::vector<unsigned char>& bytes = TitleBytes();
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* surface = IMG_Load_RW(rw, 1);
        if (!surface) bench::Fail(std::string("IMG_Load_RW: ") + IMG_GetError());
        benchmark::DoNotOptimize(surface->pixels);
        SDL_FreeSurface(surface);
    }
}

}  // namespace

BENCHMARK(BM_LoadPng_kit_LoadPicture)->Name("BM_LoadPng/kit_LoadPicture")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPng_kit_cached)->Name("BM_LoadPng/kit_cached")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPng_sdl_image_IMG_Load)->Name("BM_LoadPng/sdl_image_IMG_Load")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng_kit_DecodePng)->Name("BM_DecodePng/kit_DecodePng")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng_sdl_image_IMG_Load_RW)
    ->Name("BM_DecodePng/sdl_image_IMG_Load_RW")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
