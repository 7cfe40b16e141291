// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Sound: the kit's LoadSound vs SDL_mixer's loaders on the stage music, and the kit's mixer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchData.h"
#include "platform/Platform.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundCache.h"

namespace {

constexpr int kVoices = 8;
constexpr int kSecond = kit::audio::kSampleRate;

const std::string& StageMusic() {
    static const std::string path = bench::DataPath("data/bgm/stage.mp3");
    return path;
}

const std::string& MissSound() {
    static const std::string path = bench::DataPath("data/sound/miss.wav");
    return path;
}

// SDL_mixer decodes to the format of an open device; the dummy driver stands in for one.
void OpenMixer() {
    static const bool open = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) bench::Fail(std::string("SDL_Init: ") + SDL_GetError());
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kit::audio::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0)
            bench::Fail(std::string("Mix_OpenAudio: ") + Mix_GetError());
        return true;
    }();
    (void)open;
}

// Decoded whole, as the game loads every sound. Cold: the kit's cache of decoded sounds is
// emptied before each load, as for a file not met before and not decoded ahead.
void LoadWithKit(benchmark::State& state, const std::string& path, bool cold) {
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            kit::audio::ClearSoundCache();
            state.ResumeTiming();
        }
        const SoundHandle sound = LoadSound(path.c_str(), 3, -1);
        if (sound == -1) bench::Fail("LoadSound " + path);
        ReleaseSound(sound);
    }
}

void LoadWithMixLoadWav(benchmark::State& state, const std::string& path) {
    OpenMixer();
    for (auto _ : state) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) bench::Fail(std::string("Mix_LoadWAV: ") + Mix_GetError());
        Mix_FreeChunk(chunk);
    }
}

// Music streamed while it plays: only opened here, decoded later in the audio thread.
void LoadWithMixLoadMus(benchmark::State& state, const std::string& path) {
    OpenMixer();
    for (auto _ : state) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) bench::Fail(std::string("Mix_LoadMUS: ") + Mix_GetError());
        Mix_FreeMusic(music);
    }
}

enum Loader { kKitCold, kKitCached, kMixLoadWav, kMixLoadMus };

void BM_LoadSound(benchmark::State& state, Loader loader) {
    if (loader == kKitCold) LoadWithKit(state, StageMusic(), true);
    if (loader == kKitCached) LoadWithKit(state, StageMusic(), false);
    if (loader == kMixLoadWav) LoadWithMixLoadWav(state, StageMusic());
    if (loader == kMixLoadMus) LoadWithMixLoadMus(state, StageMusic());
}

void BM_LoadWav(benchmark::State& state, Loader loader) {
    if (loader == kKitCold) LoadWithKit(state, MissSound(), true);
    if (loader == kKitCached) LoadWithKit(state, MissSound(), false);
    if (loader == kMixLoadWav) LoadWithMixLoadWav(state, MissSound());
}

// 8 looping voices (the music and seven effects) mixed for one second, as the headless
// runner and a device-less game drive the mixer.
void BM_Mix_kit(benchmark::State& state) {
    static const bool started = [] {
        const SoundHandle music = LoadSound(StageMusic().c_str(), 1, -1);
        const SoundHandle miss = LoadSound(MissSound().c_str(), kVoices - 1, -1);
        if (music == -1 || miss == -1) bench::Fail("LoadSound for mixing");
        StartSound(music, kPlayLoop, 1);
        for (int i = 1; i < kVoices; ++i) StartSound(miss, kPlayLoop, 1);
        return true;
    }();
    (void)started;
    std::vector<std::int16_t> out(static_cast<std::size_t>(kSecond) * 2);
    for (auto _ : state) {
        kit::audio::Mix(out.data(), kSecond);
        benchmark::DoNotOptimize(out.data());
    }
}

// What an SDL game mixing by hand would do: SDL_MixAudioFormat once per voice.
void BM_Mix_sdl_MixAudioFormat(benchmark::State& state) {
    std::vector<std::int16_t> voice(static_cast<std::size_t>(kSecond) * 2);
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] = static_cast<std::int16_t>((static_cast<int>(i * 7919) % 20000) - 10000);
    std::vector<std::int16_t> out(voice.size());
    const auto bytes = static_cast<Uint32>(out.size() * sizeof(std::int16_t));
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0);
        for (int v = 0; v < kVoices; ++v)
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()), reinterpret_cast<const Uint8*>(voice.data()),
                               AUDIO_S16SYS, bytes, SDL_MIX_MAXVOLUME / 2);
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_LoadSound, kit_LoadSound_cold, kKitCold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSound, kit_LoadSound_cached, kKitCached)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSound, sdl_mixer_LoadWAV, kMixLoadWav)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSound, sdl_mixer_LoadMUS, kMixLoadMus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadWav, kit_LoadSound_cold, kKitCold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadWav, kit_LoadSound_cached, kKitCached)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadWav, sdl_mixer_LoadWAV, kMixLoadWav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix_kit)->Name("BM_Mix/kit_8_voices_1s")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix_sdl_MixAudioFormat)->Name("BM_Mix/sdl_MixAudioFormat_8_voices_1s")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
