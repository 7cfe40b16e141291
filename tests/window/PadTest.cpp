// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A game pad alone plays the real game: the frame loop runs in the real window backend
// (SDL's dummy video driver, as there is no display here) with SDL's virtual game
// controllers, from the title through "GAME START" to a stage, walking both ways, unplugged
// mid-stage and two pads plugged in, through the game over and back to the title.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "app/WinMain.h"
#include "platform/Platform.h"
#include "platform/audio/Mixer.h"
#include "platform/graphics/Graphics.h"
#include "platform/window/VideoDriver.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"

namespace {

using fixtures::WaitFor;

constexpr std::uint32_t kTitleColour = 0x203040;
constexpr std::uint32_t kGameOverColour = 0x400000;
constexpr std::uint32_t kFacingLeft = 0xFF8000;
constexpr std::uint32_t kFacingRight = 0x00FF80;

// Read while the game draws: a pixel is either this frame's or the last one's, both whole.
std::uint32_t Pixel(int x, int y) {
    return kit::graphics::BackBuffer().pixels[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFF;
}

// The girl's left edge and the way she faces, from her solid-coloured fixture pictures.
struct Girl {
    int x = -1;
    bool facingLeft = false;
};

std::optional<Girl> FindGirl() {
    for (int y = 0; y < 480; y += 8)
        for (int x = 0; x < 640; ++x)
            if (const std::uint32_t colour = Pixel(x, y); colour == kFacingLeft || colour == kFacingRight)
                return Girl{x, colour == kFacingLeft};
    return std::nullopt;
}

class VirtualPad {
public:
    VirtualPad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    ~VirtualPad() { Unplug(); }
    bool Attached() const { return joystick_ != nullptr; }
    // The virtual controller's mapping follows SDL's own button and axis order.
    void Button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void Unplug() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

// The frame loop on a thread of its own; closing the window ends it, whatever the test did.
class GameThread {
public:
    GameThread()
        : thread_([this] {
              exitCode_ = WinMain(nullptr, nullptr, nullptr, 0);
              done_ = true;
          }) {}
    ~GameThread() { Quit(); }
    bool Running() const { return !done_; }
    int Quit() {
        if (thread_.joinable()) {
            SDL_Event closeRequest{};
            closeRequest.type = SDL_QUIT;
            SDL_PushEvent(&closeRequest);
            thread_.join();
        }
        return exitCode_;
    }

private:
    std::atomic<int> exitCode_{-1};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// Watches closely: a scene that lasts one frame must not slip between two looks.
template <class F>
bool SeenWithin5s(F seen) {
    for (int i = 0; i < 5000; ++i) {
        if (seen()) return true;
        SDL_Delay(1);
    }
    return false;
}

class PadAlone : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::WriteGameData(dir_.path());
        // One apple, far from the girl, missed seven seconds into the stage.
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", "a,420,32,600,0,0\r\n");
        std::filesystem::current_path(dir_.path());
        setenv("HOME", dir_.path().c_str(), 1);  // the window choice file stays in the scratch folder
        setenv("SDL_VIDEODRIVER", "dummy", 1);   // no display here; only a test may ask for this
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy window never has the focus, and SDL drops pad input of unfocused programs.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        kit::AllowWindowlessVideo();
    }

    fixtures::TempDir dir_;
};

// Held for a few passes, then let go for a few, as a thumb would.
void Press(VirtualPad& pad, SDL_GameControllerButton button) {
    pad.Button(button, true);
    SDL_Delay(100);
    pad.Button(button, false);
    SDL_Delay(100);
}

// Which menu line the white arrow stands on (0 "GAME START" .. 2 "EXIT"), or -1.
int ArrowLine() {
    for (int line = 0; line < 3; ++line)
        for (int y = 340 + 30 * line; y < 370 + 30 * line; ++y)
            for (int x = 40; x < 80; ++x)
                if (Pixel(x, y) == 0xFFFFFF) return line;
    return -1;
}

TEST_F(PadAlone, MovesTheMenuArrowAndChoosesExit) {
    GameThread game;
    ASSERT_TRUE(WaitFor([] { return Pixel(10, 10) == kTitleColour && ArrowLine() == 0; })) << "no title";
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);  // the stick moves the arrow down once...
    EXPECT_TRUE(WaitFor([] { return ArrowLine() == 1; }));
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    ASSERT_TRUE(WaitFor([] { return IsKeyDown(kKeyDown) == 0; }));
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);  // ...and the D-pad once more, onto "EXIT"
    EXPECT_TRUE(WaitFor([] { return ArrowLine() == 2; }));
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(WaitFor([&] { return !game.Running(); })) << "A on \"EXIT\" did not end the game";
    EXPECT_EQ(game.Quit(), 0);
}

// While the settings are open the game stands still with its sound paused: the D-pad works
// the settings, not the title's arrow.
TEST_F(PadAlone, BackOpensAndClosesTheSettings) {
    GameThread game;
    ASSERT_TRUE(WaitFor([] { return Pixel(10, 10) == kTitleColour && ArrowLine() == 0; })) << "no title";
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    const auto paused = [] {
        const kit::audio::DeviceLock lock;
        return kit::audio::Mixer().pauses > 0;
    };
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);  // the pad is seen: the arrow moves
    ASSERT_TRUE(WaitFor([] { return ArrowLine() == 1; }));
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    ASSERT_TRUE(WaitFor([] { return IsKeyDown(kKeyDown) == 0; }));
    Press(pad, SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(WaitFor(paused)) << "Back did not open the settings";
    Press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(ArrowLine(), 1) << "a game pass ran while the settings were open";
    Press(pad, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(WaitFor([&] { return !paused(); })) << "Back did not close the settings";
    Press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_TRUE(WaitFor([] { return ArrowLine() == 0; })) << "the game did not go on";
    EXPECT_EQ(game.Quit(), 0);
}

TEST_F(PadAlone, PlaysFromTheTitleToAStageAndBackAfterTheGameOver) {
    GameThread game;
    ASSERT_TRUE(WaitFor([] { return Pixel(10, 10) == kTitleColour; })) << "the title never showed";

    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->Attached()) << SDL_GetError();
    // No button ends the game.
    for (auto button : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
                        SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE})
        Press(*pad, button);
    Press(*pad, SDL_CONTROLLER_BUTTON_BACK);  // Back opened the settings: again closes them
    EXPECT_EQ(Pixel(10, 10), kTitleColour);
    EXPECT_TRUE(game.Running()) << "a pad button quit the game";

    pad->Button(SDL_CONTROLLER_BUTTON_A, true);  // "GAME START" is chosen
    EXPECT_TRUE(WaitFor([] { return Pixel(10, 10) != kTitleColour; })) << "A did not start a game";
    pad->Button(SDL_CONTROLLER_BUTTON_A, false);
    std::optional<Girl> start;
    ASSERT_TRUE(WaitFor([&] { return (start = FindGirl()).has_value(); })) << "no girl on the stage";

    pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);  // the stick walks left
    EXPECT_TRUE(WaitFor([&] {
        const std::optional<Girl> girl = FindGirl();
        return girl && girl->facingLeft && girl->x < start->x - 40;
    }));
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);

    pad->Unplug();  // mid-stage: the game goes on, and other pads take over
    SDL_Delay(100);
    pad = std::make_unique<VirtualPad>();
    auto secondPad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->Attached() && secondPad->Attached()) << SDL_GetError();
    // One look can land while the game draws the frame under her: look until she is seen.
    std::optional<Girl> before;
    ASSERT_TRUE(WaitFor([&] { return (before = FindGirl()).has_value(); }));
    secondPad->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);  // any pad's D-pad walks
    EXPECT_TRUE(WaitFor([&] {
        const std::optional<Girl> girl = FindGirl();
        return girl && !girl->facingLeft && girl->x > before->x + 40;
    }));
    secondPad->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);

    EXPECT_TRUE(WaitFor([] { return Pixel(10, 10) == kGameOverColour; })) << "no game over after the miss";
    // Start, like Enter, goes back to the title (held on, it starts the next game there, as
    // Enter does).
    pad->Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(SeenWithin5s([] { return Pixel(10, 10) == kTitleColour; })) << "Start did not return to the title";
    pad->Button(SDL_CONTROLLER_BUTTON_START, false);

    pad.reset();
    secondPad.reset();
    EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
