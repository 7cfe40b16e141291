// The real backend: an SDL window shown through one streaming texture, the audio device,
// keyboard and pad events, and pacing at 60 frames per second.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Image.h"
#include "platform/audio/Audio.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PngImage.h"
#include "platform/system/Backend.h"
#include "platform/system/FramePacer.h"
#include "platform/system/Input.h"
#include "platform/system/KeyMap.h"
#include "platform/system/Settings.h"

namespace kit {
namespace {

constexpr const char* kIconPath = "data/image/icon.png";
constexpr int kFramesPerPass = audio::kSampleRate / 60;
// Presents that return faster than this never waited for a vertical blank.
constexpr Uint64 kVsyncTrustMs = 14;
constexpr int kVsyncProbeFrames = 30;

class WindowBackend final : public Backend {
public:
    bool Init() override;
    int Pump() override;
    void Present() override;
    void Shutdown() override;

private:
    void Handle(const SDL_Event& event);
    void WaitWhileAway();
    void SetIcon();
    void OpenFirstPad();
    void CheckVsync();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Joystick* pad_ = nullptr;
    bool closed_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool vsync_ = false;
    int probedFrames_ = 0;
    Uint64 probeStart_ = 0;
    FramePacer pacer_;
    std::vector<std::int16_t> silentMix_;
};

bool WindowBackend::Init() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "lorimell: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    const WindowSettings& settings = Settings();
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (!settings.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth, kScreenHeight, flags);
    if (!window_) {
        std::fprintf(stderr, "lorimell: cannot open a window: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    // Trust the vertical blank only on a 60 Hz display; anywhere else a timer paces the game.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    vsync_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate == 60;
    const Uint32 vsyncFlag = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    if (renderer_) {
        SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     kScreenWidth, kScreenHeight);
    }
    if (!texture_) {
        std::fprintf(stderr, "lorimell: cannot draw into the window: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = vsync_ && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SetIcon();
    // A pad is optional: without the subsystem the keyboard alone steers.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) OpenFirstPad();
    if (!audio::OpenDevice()) silentMix_.resize(static_cast<std::size_t>(kFramesPerPass) * audio::kChannels);
    return true;
}

void WindowBackend::SetIcon() {
    std::ifstream file(kIconPath, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    Image icon;
    if (bytes.empty() || !DecodePng(bytes.data(), bytes.size(), &icon)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void WindowBackend::OpenFirstPad() {
    if (pad_ || SDL_NumJoysticks() < 1) return;
    pad_ = SDL_JoystickOpen(0);
    if (pad_) input::SetPadAxis(SDL_JoystickGetAxis(pad_, 0));
}

void WindowBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;  // a page's tab in the background, too
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        input::SetKeyHeld(KeyCodeForScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_JOYDEVICEADDED:
        OpenFirstPad();
        break;
    case SDL_JOYDEVICEREMOVED:
        if (pad_ && SDL_JoystickInstanceID(pad_) == event.jdevice.which) {
            SDL_JoystickClose(pad_);
            pad_ = nullptr;
            input::SetPadAxis(std::nullopt);
            OpenFirstPad();  // another pad may still be plugged in
        }
        break;
    case SDL_JOYAXISMOTION:
        if (pad_ && SDL_JoystickInstanceID(pad_) == event.jaxis.which && event.jaxis.axis == 0)
            input::SetPadAxis(event.jaxis.value);
        break;
    case SDL_AUDIODEVICEREMOVED:
        if (!event.adevice.iscapture && audio::HasDevice()) {
            audio::DeviceLost();
            silentMix_.resize(static_cast<std::size_t>(kFramesPerPass) * audio::kChannels);
        }
        break;
    default:
        break;
    }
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
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode)
        if (keys[scancode]) input::SetKeyHeld(KeyCodeForScancode(scancode), true);
    audio::ResumeAll();
    pacer_.Restart();
}

int WindowBackend::Pump() {
    SDL_Event event;
    while (!closed_ && SDL_PollEvent(&event)) Handle(event);
    if (!closed_ && (!focused_ || minimised_)) WaitWhileAway();
    return closed_ ? -1 : 0;
}

void WindowBackend::CheckVsync() {
    if (!vsync_ || probedFrames_ > kVsyncProbeFrames) return;
    if (probedFrames_ == 0) probeStart_ = SDL_GetTicks64();
    if (++probedFrames_ <= kVsyncProbeFrames) return;
    const Uint64 elapsed = SDL_GetTicks64() - probeStart_;
    if (elapsed < kVsyncTrustMs * kVsyncProbeFrames) {
        vsync_ = false;  // the driver claims vsync but does not wait: pace with the timer
        SDL_RenderSetVSync(renderer_, 0);
    }
}

void WindowBackend::Present() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        graphics::ComposeFrame(static_cast<std::uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(texture_);
    }
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    if (!silentMix_.empty()) audio::Mix(silentMix_.data(), kFramesPerPass);
    CheckVsync();
    if (!vsync_) pacer_.Wait();
}

void WindowBackend::Shutdown() {
    audio::CloseDevice();
    if (pad_) SDL_JoystickClose(pad_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    pad_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace kit
