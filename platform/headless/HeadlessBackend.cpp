// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The headless backend: no window and no audio device. Input comes from a script, the
// mixer is advanced 735 sample frames per pass, and frames, the sound as heard at the game's
// speed, a trace and per-pass timings can be written to files. PresentFrame returns at once.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <thread>
#include <vector>

#include "platform/Headless.h"
#include "platform/audio/Audio.h"
#include "platform/audio/GameSpeed.h"
#include "platform/core/Backend.h"
#include "platform/core/Image.h"
#include "platform/core/Trace.h"
#include "platform/core/TraceSink.h"
#include "platform/graphics/Graphics.h"
#include "platform/headless/FrameFiles.h"
#include "platform/headless/ResidentMemory.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/screens/SettingsScreen.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/text/ScreenLog.h"

namespace kit {
namespace {

constexpr int kFramesPerPass = audio::kSampleRate / 60;
using Clock = std::chrono::steady_clock;

struct HeadlessRun {
    bool enabled = false;
    HeadlessOptions options;
    InputScript script;
    std::multimap<long long, std::string> shots;
    long long pass = 0;
    long long presented = 0;
    bool closed = false;
    WavWriter audioOut;
    std::FILE* stats = nullptr;
    std::FILE* memory = nullptr;
    Clock::time_point passStart;
};

HeadlessRun& Run() {
    static HeadlessRun run;
    return run;
}

// Whether --passes or the script's end closes the window just before `pass`.
bool ClosesBefore(const HeadlessRun& run, long long pass) {
    return (run.options.passLimit >= 0 && pass > run.options.passLimit) ||
           (run.script.closeAt && *run.script.closeAt <= pass);
}

// The run's last pass is heard only through the files that would carry it: the window closes
// before the next pass, and nothing the game can ask depends on how far its voices got. Mixing
// it would only wait for the music decoded up to where it plays, which a window never waits for.
bool AnyoneHearsPass(const HeadlessRun& run) {
    return run.audioOut.IsOpen() || run.stats || run.memory || !ClosesBefore(run, run.pass + 1);
}

class HeadlessBackend final : public Backend {
public:
    bool Init() override;
    int Pump() override;
    void Present() override;
    void Shutdown() override {}

private:
    bool ReadScriptPass();  // false once the window counts as closed
    void Show(const std::function<void(std::uint32_t*, int)>& compose);

    bool fullScreen_ = false;  // no window to fill: the settings screen's row only shows the choice
    screens::SettingsScreen screen_{{[this] { return fullScreen_; }, [this] { fullScreen_ = !fullScreen_; }}};
    std::vector<std::int16_t> heard_;
    std::vector<std::uint32_t> frame_;  // sized at the first shot: most runs write none
    bool screenOpen_ = false;
};

// The runner's settings are the defaults, so that scripts and traces stay the same everywhere,
// unless it is given a file of its own.
bool HeadlessBackend::Init() {
    settings::UseSettingsFile(Run().options.settingsPath);
    return true;
}

// Each pass of the settings screen is a pass of the script: it takes the script's keys, and
// the game's own passes come that many passes later.
int HeadlessBackend::Pump() {
    while (ReadScriptPass()) {
        const bool wasOpen = screenOpen_;
        screenOpen_ = screen_.Pass();
        if (screenOpen_ != wasOpen) TraceLine(screenOpen_ ? "settings open" : "settings closed");
        if (!screenOpen_) return 0;
        Show([this](std::uint32_t* out, int pitch) { screen_.Compose(out, pitch); });
    }
    return -1;
}

bool HeadlessBackend::ReadScriptPass() {
    HeadlessRun& run = Run();
    // The runner is far quicker than 60 passes a second; a pause lets the background decoding
    // get as far as it would while a player looks at the screen.
    if (auto wait = run.script.waitMs.find(run.pass + 1); wait != run.script.waitMs.end())
        std::this_thread::sleep_for(std::chrono::milliseconds(wait->second));
    run.passStart = Clock::now();
    const long long pass = ++run.pass;
    SetTracePass(pass);
    if (ClosesBefore(run, pass)) run.closed = true;
    if (run.closed) return false;
    input::BeginPass();
    if (auto away = run.script.blurMs.find(pass); away != run.script.blurMs.end()) {
        // Time in the background passes no frames; only the pause and the resume are seen.
        TraceLine("pause");
        audio::PauseAll();
        input::ReleaseAllKeys();
        audio::ResumeAll();
        TraceLine("resume");
    }
    if (auto keys = run.script.keys.find(pass); keys != run.script.keys.end()) {
        input::ReleaseAllKeys();
        for (int code : keys->second) input::SetKeyHeld(code, true);
    } else if (run.script.blurMs.count(pass)) {
        // Keys still held after the window comes back are seen again.
        auto held = run.script.keys.upper_bound(pass);
        if (held != run.script.keys.begin())
            for (int code : std::prev(held)->second) input::SetKeyHeld(code, true);
    }
    if (auto taps = run.script.taps.find(pass); taps != run.script.taps.end())
        for (int code : taps->second) input::TapKey(code);
    if (auto pad = run.script.pad.find(pass); pad != run.script.pad.end()) input::SetPadAxis(pad->second);
    return true;
}

void HeadlessBackend::Present() {
    Show([](std::uint32_t* out, int pitch) { text::ComposeFrame(out, pitch); });
}

void HeadlessBackend::Show(const std::function<void(std::uint32_t*, int)>& compose) {
    HeadlessRun& run = Run();
    ++run.presented;
    // Drawn as for a screen, which draws only what changed (FrameList.h), so that a pass costs
    // what it costs in a window; composing costs a full-screen copy, so it is done only for the
    // frames asked for.
    graphics::BackBufferToRead();
    auto [first, last] = run.shots.equal_range(run.pass);
    if (first != last) {
        frame_.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
        compose(frame_.data(), kScreenWidth);
        for (auto it = first; it != last; ++it)
            if (!WriteFramePng(it->second, frame_.data()))
                std::fprintf(stderr, "lorimell-sim: cannot write %s\n", it->second.c_str());
    }
    // What the player would hear of the pass: below full speed, more frames than the pass mixed.
    if (AnyoneHearsPass(run)) {
        audio::MixHeard(kFramesPerPass, &heard_);
        run.audioOut.Append(heard_.data(), heard_.size() / audio::kChannels);
    }
    if (run.stats) {
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - run.passStart);
        std::fprintf(run.stats, "%lld %lld\n", run.pass, static_cast<long long>(micros.count()));
    }
    if (run.memory) {
        const Resident resident = ResidentKb();
        std::fprintf(run.memory, "%lld %lld %lld\n", run.pass, resident.nowKb, resident.peakKb);
    }
}

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

bool UseHeadless(const HeadlessOptions& options, std::string* error) {
    HeadlessRun& run = Run();
    std::optional<InputScript> script = ParseInputScript(options.script, error);
    if (!script) return false;
    auto cannotWrite = [&](const std::string& path) {
        if (error) *error = "cannot write " + path;
        return false;
    };
    if (!options.tracePath.empty() && !OpenTrace(options.tracePath)) return cannotWrite(options.tracePath);
    if (!options.audioPath.empty() && !run.audioOut.Open(options.audioPath)) return cannotWrite(options.audioPath);
    if (!options.statsPath.empty()) {
        run.stats = std::fopen(options.statsPath.c_str(), "wb");
        if (!run.stats) return cannotWrite(options.statsPath);
    }
    if (!options.memoryPath.empty()) {
        run.memory = std::fopen(options.memoryPath.c_str(), "wb");
        if (!run.memory) return cannotWrite(options.memoryPath);
    }
    run.enabled = true;
    run.options = options;
    run.script = std::move(*script);
    for (const auto& [pass, path] : options.shots) run.shots.emplace(pass, path);
    return true;
}

void FinishHeadless(int exitCode) {
    HeadlessRun& run = Run();
    SetTracePass(run.presented);
    TraceLine("exit " + std::to_string(exitCode));
    CloseTrace();
    run.audioOut.Close();
    if (run.stats) std::fclose(run.stats);
    run.stats = nullptr;
    if (run.memory) std::fclose(run.memory);
    run.memory = nullptr;
}

bool IsHeadless() { return Run().enabled; }

long long PresentedFrames() { return Run().presented; }

}  // namespace kit
