// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Drawing: the busy stage frame through the kit vs SDL's software renderer, and the memory floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/KitStage.h"
#include "bench/SdlStage.h"

namespace {

constexpr std::size_t kBackBufferBytes = 640 * 480 * 4;

enum class Renderer { kKit, kSdlSoftware };

// Set up once per run: loading pictures is not part of a frame. Never destroyed, because the
// kit's own statics (its text cache) may already be gone when static destructors run.
const bench::KitStage& Kit() {
    static const auto* stage = new bench::KitStage;
    return *stage;
}

const bench::SdlStage& Sdl() {
    static const auto* stage = new bench::SdlStage;
    return *stage;
}

void DrawFrames(benchmark::State& state, Renderer renderer, unsigned parts) {
    long long frame = 0;
    if (renderer == Renderer::kKit) {
        const bench::KitStage& kit = Kit();
        for (auto _ : state) {
            kit.Draw(bench::LayoutAt(frame++), parts);
            // Taken as a caller that may change the pixels, so that every frame is drawn whole,
            // as the other renderer draws it: these compare the pixel loops.
            benchmark::DoNotOptimize(bench::KitPixels());
            benchmark::ClobberMemory();
        }
    } else {
        const bench::SdlStage& sdl = Sdl();
        for (auto _ : state) {
            sdl.Draw(bench::LayoutAt(frame++), parts);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_StageFrame(benchmark::State& state, Renderer renderer, unsigned parts) { DrawFrames(state, renderer, parts); }

// The pieces of the frame, to see which one costs what on either side.
void BM_StagePart(benchmark::State& state, Renderer renderer, unsigned parts) { DrawFrames(state, renderer, parts); }

// The floor: no frame can cost less than writing (memset) or copying (memcpy) the
// 640x480x4 back buffer once. Both buffers stay in cache, as the back buffer does.
void BM_Floor_memset(benchmark::State& state) {
    std::vector<unsigned char> buffer(kBackBufferBytes, 1);
    int value = 0;
    for (auto _ : state) {
        std::memset(buffer.data(), value++ & 255, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBackBufferBytes));
}

void BM_Floor_memcpy(benchmark::State& state) {
    std::vector<unsigned char> from(kBackBufferBytes, 1);
    std::vector<unsigned char> to(kBackBufferBytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBackBufferBytes));
}

}  // namespace

BENCHMARK(BM_Floor_memset)->Name("BM_Floor/memset");
BENCHMARK(BM_Floor_memcpy)->Name("BM_Floor/memcpy");

BENCHMARK_CAPTURE(BM_StageFrame, kit, Renderer::kKit, bench::kFrame);
BENCHMARK_CAPTURE(BM_StageFrame, sdl_software, Renderer::kSdlSoftware, bench::kFrame);
BENCHMARK_CAPTURE(BM_StageFrame, kit_fade, Renderer::kKit, bench::kFrame | bench::kFade);
BENCHMARK_CAPTURE(BM_StageFrame, sdl_software_fade, Renderer::kSdlSoftware, bench::kFrame | bench::kFade);

BENCHMARK_CAPTURE(BM_StagePart, fills_kit, Renderer::kKit, bench::kFills);
BENCHMARK_CAPTURE(BM_StagePart, fills_sdl_software, Renderer::kSdlSoftware, bench::kFills);
BENCHMARK_CAPTURE(BM_StagePart, sprites_kit, Renderer::kKit, bench::kSprites);
BENCHMARK_CAPTURE(BM_StagePart, sprites_sdl_software, Renderer::kSdlSoftware, bench::kSprites);
BENCHMARK_CAPTURE(BM_StagePart, text_kit, Renderer::kKit, bench::kText);
BENCHMARK_CAPTURE(BM_StagePart, text_sdl_software, Renderer::kSdlSoftware, bench::kText);
BENCHMARK_CAPTURE(BM_StagePart, fade_kit, Renderer::kKit, bench::kFade);
BENCHMARK_CAPTURE(BM_StagePart, fade_sdl_software, Renderer::kSdlSoftware, bench::kFade);

BENCHMARK_MAIN();
