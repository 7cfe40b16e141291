// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The real backend: a resizable SDL window showing the picture on its screen (Screen.h), full
// screen on Alt+Enter or F11, the settings screen on F1, the audio device, keyboard and pad
// events, and pacing at 60 frames per second (fewer at a lower game speed) on a display of any
// refresh rate.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Backend.h"
#include "platform/core/GameRestart.h"
#include "platform/core/Image.h"
#include "platform/files/StartupYield.h"
#include "platform/graphics/PngImage.h"
#include "platform/input/Input.h"
#include "platform/input/KeyMap.h"
#include "platform/input/Pads.h"
#include "platform/replay/KeptRuns.h"
#include "platform/screens/SettingsScreen.h"
#include "platform/screens/SpeedMark.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/timing/FramePacer.h"
#include "platform/timing/RefreshPacing.h"
#include "platform/window/CourseFileButton.h"
#include "platform/window/FullScreen.h"
#include "platform/window/PictureFit.h"
#include "platform/window/ReplayFeed.h"
#include "platform/window/Screen.h"
#include "platform/window/Settings.h"
#include "platform/window/SettingsButton.h"
#include "platform/window/SoundStart.h"
#include "platform/window/VideoDriver.h"
#include "platform/window/WatchButton.h"
#include "platform/window/WindowChoice.h"

namespace kit {
namespace {

constexpr const char* kIconPath = "data/image/icon.png";
constexpr int kFramesPerPass = audio::kSampleRate / 60;
constexpr std::int64_t kPassNs = 1'000'000'000 / 60;
// Presents that return in less than this share of the display's refresh never waited for it.
constexpr std::int64_t kVsyncTrustPercent = 84;
constexpr int kVsyncProbeFrames = 30;

std::int64_t NowNs() {
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 count = SDL_GetPerformanceCounter();
    return static_cast<std::int64_t>(count / frequency * 1'000'000'000 + count % frequency * 1'000'000'000 / frequency);
}

class WindowBackend final : public Backend {
public:
    bool Init() override;
    int Pump() override;
    void Present() override;
    void CloseSound() override { audio::CloseDevice(); }
    void Shutdown() override;

private:
    void ReadInput();
    // A frame shown and paced: the game's, or what `compose` draws instead.
    void Show(const Screen::Compose& compose);
    void Place();
    void SetFullScreen(bool on);
    void FlipFullScreen();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void NoteWindowSize();
    void WaitWhileAway();
    void SetIcon();
    void CheckVsync();
    void ShowAtRefreshes(const Screen::Compose& compose);
    void OpenSoundOnce();
    void FollowSpeed();

    SDL_Window* window_ = nullptr;
    Screen screen_;
    WindowChoice choice_;
    bool choiceChanged_ = false;
    bool enterSwallowed_ = false;  // Enter went down with Alt: its repeats and release are ours too
    bool closed_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool vsync_ = false;
    std::int64_t refreshNs_ = kPassNs;
    std::int64_t passNs_ = kPassNs;  // the game's speed spreads its passes further apart
    int probedFrames_ = 0;
    std::int64_t probeStart_ = 0;
    FramePacer pacer_;
    RefreshPacing pacing_{kPassNs, kPassNs};
    int passesOwed_ = 1;       // the game's passes until the next frame is shown
    bool soundTried_ = false;  // one try: a device that failed or was lost stays closed
    // While no device is open the frame loop advances the mixer itself, into this.
    std::vector<std::int16_t> silentMix_ =
        std::vector<std::int16_t>(static_cast<std::size_t>(kFramesPerPass) * audio::kChannels);
    screens::SettingsScreen settings_{{[this] { return IsFullScreen(window_); }, [this] { FlipFullScreen(); }},
                                      [](const std::string& path) {
                                          // The kit's list greys such a run out already; the
                                          // page's lists every file it keeps.
                                          std::string unwatchable;
                                          if (!StartWatching(path, true, &unwatchable))
                                              std::fprintf(stderr, "lorimell: %s\n", unwatchable.c_str());
                                      }};
};

bool WindowBackend::Init() {
    // Sized in real pixels on a scaled desktop, not stretched by the system (which blurs it);
    // SDL_WINDOW_ALLOW_HIGHDPI below asks the same where the desktop counts in points.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    std::string why;
    if (!StartVisibleVideo(&why)) {
        std::fprintf(stderr, "lorimell: cannot open a window: %s\n", why.c_str());
        Shutdown();
        return false;
    }
    YieldDuringStartup();
    // Opened hidden: its size depends on the desktop and on how many pixels it has per unit.
    window_ = SDL_CreateWindow(Settings().caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                               kScreenHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "lorimell: cannot open a window: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    // Frames wait for the vertical blank wherever the driver offers it, at any refresh rate; a
    // display that does not say its rate is taken for 60 Hz until its presents tell otherwise.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        refreshNs_ = 1'000'000'000 / mode.refresh_rate;
    pacing_ = RefreshPacing(refreshNs_, passNs_);
    if (!screen_.Open(window_, true)) {
        std::fprintf(stderr, "lorimell: cannot draw into the window: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    vsync_ = screen_.Vsynced();
    YieldDuringStartup();
    SetIcon();
    Place();
    SDL_ShowWindow(window_);
    YieldDuringStartup();
    pads::Open();
    settings::UseSettingsFile(settings::PlayerSettingsPath());
    OpenSoundOnce();
    return true;
}

void WindowBackend::OpenSoundOnce() {
    if (soundTried_ || !SoundMayStart()) return;
    soundTried_ = true;
    audio::OpenDevice();
}

// The remembered window when it fits a display, else the largest whole multiple of the
// picture that suits the desktop, counted in real pixels so that a scaled (high-DPI)
// desktop gets the same physical size.
void WindowBackend::Place() {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    int unusedHeight = 0;
    screen_.OutputSize(&pixels, &unusedHeight);
    if (points <= 0 || pixels <= 0) pixels = points = 1;
    const double pixelsPerPoint = static_cast<double>(pixels) / points;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
    SDL_GetDisplayUsableBounds(display, &usable);
    const int scale =
        WindowScale(static_cast<int>(usable.w * pixelsPerPoint), static_cast<int>(usable.h * pixelsPerPoint));
    choice_.width = static_cast<int>(std::lround(scale * kScreenWidth / pixelsPerPoint));
    choice_.height = static_cast<int>(std::lround(scale * kScreenHeight / pixelsPerPoint));
    choice_.fullScreen = !Settings().windowed;
    if (const std::optional<WindowChoice> remembered = LoadWindowChoice()) {
        choice_.fullScreen = remembered->fullScreen;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds{};
            if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && remembered->width <= bounds.w &&
                remembered->height <= bounds.h) {
                choice_.width = remembered->width;
                choice_.height = remembered->height;
                break;
            }
        }
    }
    SDL_SetWindowSize(window_, choice_.width, choice_.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    if (choice_.fullScreen) SetFullScreen(true);
}

void WindowBackend::SetFullScreen(bool on) {
    if (ShowFullScreen(window_, on)) choice_.fullScreen = on;
    screen_.ShowAgain();
}

// Alt+Enter, F11 and the settings screen's row; the choice is remembered at once.
void WindowBackend::FlipFullScreen() {
    SetFullScreen(!IsFullScreen(window_));
    SaveWindowChoice(choice_);
    choiceChanged_ = false;
}

// Only a size the player gave the window is remembered, never the full-screen size.
void WindowBackend::NoteWindowSize() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width == choice_.width && height == choice_.height) return;
    choice_.width = width;
    choice_.height = height;
    choiceChanged_ = true;
}

void WindowBackend::SetIcon() {
    Image icon;
    if (!LoadPngFile(kIconPath, &icon)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void WindowBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Whatever happened to the window, its picture may be gone: it is shown again.
            screen_.ShowAgain();
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised_ = true;
                    break;  // a page's tab in the background, too
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    closed_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    NoteWindowSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_AUDIODEVICEREMOVED:
            if (!event.adevice.iscapture && audio::HasDevice()) audio::DeviceLost();
            break;
        default:
            pads::Handle(event);
            break;
    }
}

// Alt+Enter and F11 switch full screen; the game never sees them pressed, so Enter with
// Alt held is no menu choice.
void WindowBackend::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    const SDL_Scancode scancode = key.keysym.scancode;
    // Judged afresh at each press: a release missed while away must not make Enter switch.
    if (scancode == SDL_SCANCODE_RETURN && down && !key.repeat) enterSwallowed_ = (key.keysym.mod & KMOD_ALT) != 0;
    const bool windowKey = scancode == SDL_SCANCODE_F11 || (scancode == SDL_SCANCODE_RETURN && enterSwallowed_);
    if (!windowKey) {
        // While watching, the replay's keys stand in for the player's every pass, after which the
        // system's repeat would count as a press anew: the theatre repeats its held keys itself.
        if (key.repeat && WatchingReplay()) return;
        HoldTheatreKey(KeyCodeForScancode(scancode), down);
        input::SetKeyHeld(KeyCodeForScancode(scancode), down);
        return;
    }
    if (down && !key.repeat) FlipFullScreen();
    if (!down && scancode == SDL_SCANCODE_RETURN) enterSwallowed_ = false;
}

// While the window is in the background the game stands still: no pass, no frame, no input.
void WindowBackend::WaitWhileAway() {
    audio::PauseAll();
    input::ReleaseAllKeys();
    SDL_Event event;
    while (!closed_ && (!focused_ || minimised_)) {
        if (SDL_WaitEventTimeout(&event, 25)) Handle(event);
    }
    input::ReleaseAllKeys();
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const bool windowKey = scancode == SDL_SCANCODE_F11 || (scancode == SDL_SCANCODE_RETURN && enterSwallowed_);
        if (keys[scancode] && !windowKey) input::SetKeyHeld(KeyCodeForScancode(scancode), true);
    }
    audio::ResumeAll();
    pacer_.Restart();
    pacing_.Restart();
    passesOwed_ = 1;
    screen_.ShowAgain();
}

// While the settings screen is open the game's pass waits here, as it does while the window
// is away, and the screen is shown instead at the same pace.
int WindowBackend::Pump() {
    ReadInput();
    while (!closed_ && settings_.Pass()) {
        Show([this](std::uint32_t* out, int pitch) { settings_.Compose(out, pitch); });
        ReadInput();
    }
    // A course picked on the page is played from the title, as a replay chosen to watch starts there.
    CustomSlot slot = CustomSlot::NormalCourse;
    if (std::string path; !closed_ && CourseFileChosen(&slot, &path)) {
        UseCustomFile(slot, path);
        StopWatching();
    }
    // A watched replay stands in for the keys and pads, once for each of the game's passes, and the
    // player's keys work the theatre; a pass held (paused, slow) shows its frame again meanwhile.
    if (!closed_ && WatchingReplay()) {
        TakeTheatrePresses();
        while (!closed_ && !GameRestartAsked() && TheatreHoldsFrame()) {
            Show(ComposeTheatre);
            ReadInput();
            TakeTheatrePresses();
        }
        if (!closed_ && !GameRestartAsked() && WatchingReplay() && !FeedReplayPass()) closed_ = true;
    }
    ShowTheatreButtons(WatchingReplay());
    // The frame loop ends, and the program's main starts the game again (GameRestart.h).
    return closed_ || GameRestartAsked() ? -1 : 0;
}

void WindowBackend::ReadInput() {
    input::BeginPass();
    SDL_Event event;
    while (!closed_ && SDL_PollEvent(&event)) Handle(event);
    if (!closed_ && (!focused_ || minimised_)) WaitWhileAway();
    pads::UpdateHeld();
    if (SettingsButtonPressed()) input::AskForSettings();
    if (std::string name; WatchButtonPressed(&name)) settings_.Watch(std::string(replay::kShelfFolder) + "/" + name);
}

void WindowBackend::CheckVsync() {
    if (!vsync_ || probedFrames_ > kVsyncProbeFrames) return;
    if (probedFrames_ == 0) probeStart_ = NowNs();
    if (++probedFrames_ <= kVsyncProbeFrames) return;
    const std::int64_t elapsed = NowNs() - probeStart_;
    if (elapsed * 100 < refreshNs_ * kVsyncTrustPercent * kVsyncProbeFrames) {
        vsync_ = false;  // the driver claims vsync but does not wait: pace with the timer
        screen_.StopVsync();
    }
}

void WindowBackend::Present() {
    YieldDuringStartup();  // the first frame's composing and showing, a task of its own
    if (!WatchingReplay()) {
        // Below full speed the frame as presented says so in its corner; the game's own does not.
        Show(settings::CurrentSettings().speed < settings::kFullSpeed ? Screen::Compose(screens::ComposeWithSpeedMark)
                                                                      : Screen::Compose());
    } else if (EndTheatrePass()) {
        Show(ComposeTheatre);
    }
}

// The settings screen may have changed the speed: the passes are spaced anew from the next one.
void WindowBackend::FollowSpeed() {
    const std::int64_t passNs = kPassNs * settings::kFullSpeed / settings::CurrentSettings().speed;
    if (passNs == passNs_) return;
    passNs_ = passNs;
    pacer_.SetPeriod(passNs);
    pacing_ = RefreshPacing(refreshNs_, passNs);
}

void WindowBackend::Show(const Screen::Compose& compose) {
    FollowSpeed();
    // A display slower than the passes owes some refreshes two of them: only the last is shown.
    if (passesOwed_ > 1) {
        --passesOwed_;
    } else {
        ShowAtRefreshes(compose);
    }
    OpenSoundOnce();  // a page's first key comes while its first frame waits
    if (!audio::HasDevice()) audio::Mix(silentMix_.data(), kFramesPerPass);
}

void WindowBackend::ShowAtRefreshes(const Screen::Compose& compose) {
    // An unchanged picture is not presented, so no vertical blank paced this frame: the timer does.
    if (!screen_.Show(compose)) {
        if (probedFrames_ <= kVsyncProbeFrames) probedFrames_ = 0;  // the probe times presents that follow each other
        pacer_.Wait();
        pacing_.Restart();
        return;
    }
    // Each present waits one refresh; a refresh that owes no pass shows the same picture again,
    // so a display faster than the passes never tears and shows each for its share of refreshes.
    for (;;) {
        CheckVsync();
        if (!vsync_) {
            pacer_.Wait();
            passesOwed_ = 1;
            return;
        }
        passesOwed_ = pacing_.PassesDue(NowNs());
        if (passesOwed_ > 0) return;
        screen_.PresentAgain();
    }
}

void WindowBackend::Shutdown() {
    audio::CloseDevice();
    if (choiceChanged_) SaveWindowChoice(choice_);
    choiceChanged_ = false;
    pads::Close();
    screen_.Close();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
}

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace kit
