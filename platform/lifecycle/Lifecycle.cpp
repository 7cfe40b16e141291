// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// InitPlatform, the per-pass calls and EndPlatform, handed to whichever backend runs.
#include <memory>

#include "platform/Platform.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundCache.h"
#include "platform/core/Backend.h"
#include "platform/core/GameRestart.h"
#include "platform/files/DataFiles.h"
#include "platform/files/StartupYield.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PictureCache.h"
#include "platform/lifecycle/BackendChoice.h"
#include "platform/replay/Recorder.h"
#include "platform/text/Text.h"

namespace {

constexpr const char* kSoundFolder = "data";
constexpr std::size_t kMaxPrefetchedSounds = 64;
constexpr std::size_t kMaxPrefetchedPictures = 64;

std::unique_ptr<kit::Backend>& Current() {
    static std::unique_ptr<kit::Backend> backend;
    return backend;
}

// Decode the game's sounds ahead of the scenes that will load them.
void PrefetchData() {
    kit::audio::PrefetchSounds(kit::audio::SoundFilesUnder(kSoundFolder, kMaxPrefetchedSounds));
    kit::graphics::PrefetchPictures(kit::graphics::PictureFilesUnder(kSoundFolder, kMaxPrefetchedPictures));
}

}  // namespace

int InitPlatform() {
    if (Current()) {
        // The game's entry again in the same window: the rooms afresh, the backend as it was.
        if (!kit::TakeGameRestart()) return -1;
        kit::graphics::Init();
        kit::text::Init();
        PrefetchData();
        return 0;
    }
    std::unique_ptr<kit::Backend> backend = kit::MakeBackend();
    // Without fonts the game still runs; its texts are simply missing.
    kit::graphics::Init();
    kit::text::Init();
    kit::YieldDuringStartup();
    if (!backend->Init()) {
        kit::graphics::Shutdown();
        kit::text::Shutdown();
        return -1;
    }
    Current() = std::move(backend);
    kit::YieldDuringStartup();
    PrefetchData();
    return 0;
}

// Drawing always goes to the back buffer; the game's -2 asks for exactly that.
int SetDrawTarget(int target) { return target == -2 ? 0 : -1; }

int PumpMessages() {
    if (!Current()) return -1;
    kit::replay::PumpStarting();
    const int result = Current()->Pump();
    kit::replay::PumpEnded(result != 0);
    return result;
}

int PresentFrame() {
    if (!Current()) return -1;
    Current()->Present();
    return 0;
}

int EndPlatform() {
    if (!Current()) return -1;
    kit::replay::ProgramEnding();
    if (kit::GameRestartAsked()) {
        // The window, the audio device and the decoded sounds stay for the game's next start,
        // which begins as a first start does: nothing loaded, the back buffer as it was made.
        kit::audio::ReleaseAllSounds();
        kit::graphics::Shutdown();
        kit::graphics::ClearBackBuffer();
        kit::text::Shutdown();
        kit::CloseAllDataFiles();
        return 0;
    }
    Current()->CloseSound();
    kit::audio::Shutdown();
    kit::graphics::Shutdown();
    kit::text::Shutdown();
    kit::CloseAllDataFiles();
    Current()->Shutdown();
    Current().reset();
    return 0;
}
