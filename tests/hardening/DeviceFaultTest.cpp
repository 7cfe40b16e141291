// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Device faults in the real window backend, under SDL's dummy video driver: no audio device,
// the device lost mid-run, the pad unplugged and plugged in again, the window minimised.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/Platform.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/window/VideoDriver.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RowName.h"
#include "tests/support/WavFile.h"

namespace {

using kit::audio::Mixer;

// Each test starts the kit in a real (dummy-driver) window with a short sound playing once.
class DeviceFault : public ::testing::Test {
protected:
    void Start(const char* audioDriver) {
        // No display here: the window backend runs on SDL's dummy driver, which only a test
        // may ask for (the game refuses a window nobody can see).
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        kit::AllowWindowlessVideo();
        setenv("SDL_AUDIODRIVER", audioDriver, 1);
        // The dummy window never has the focus, and SDL drops pad motion of unfocused apps.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        ASSERT_EQ(InitPlatform(), 0);
        fixtures::WriteWav(dir_ / "beep.wav", 2, 44100, fixtures::Constant(2000, 3000));  // under three passes long
        beep_ = LoadSound((dir_ / "beep.wav").c_str(), 1, -1);
        ASSERT_NE(beep_, -1);
        ASSERT_EQ(StartSound(beep_, kPlayOnce, 1), 0);
    }
    void TearDown() override { EndPlatform(); }

    bool BeepPlaying() {
        const kit::audio::DeviceLock lock;
        const kit::audio::Sound* sound = Mixer().sounds.Find(beep_);
        return sound && sound->IsPlaying();
    }
    // Runs passes of the frame loop until the beep ends; false if it never does.
    bool BeepEndsWithin(int passes) {
        for (int i = 0; i < passes && BeepPlaying(); ++i) {
            if (PumpMessages() != 0) return false;
            PresentFrame();
            if (kit::audio::HasDevice()) SDL_Delay(20);  // the device's own thread plays it
        }
        return !BeepPlaying();
    }

    fixtures::TempDir dir_;
    SoundHandle beep_ = -1;
};

TEST_F(DeviceFault, WithoutAnyAudioDeviceTheGameRunsSilently) {
    Start("no-such-driver");
    EXPECT_FALSE(kit::audio::HasDevice());
    EXPECT_TRUE(BeepEndsWithin(10)) << "the frame loop keeps the sounds moving";
}

TEST_F(DeviceFault, AudioDeviceLostMidRunLeavesTheGameSilentButGoing) {
    Start("dummy");
    ASSERT_TRUE(kit::audio::HasDevice());
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.which = 2;
    removed.adevice.iscapture = 0;
    ASSERT_EQ(SDL_PushEvent(&removed), 1);
    ASSERT_EQ(PumpMessages(), 0);
    EXPECT_FALSE(kit::audio::HasDevice());
    ASSERT_EQ(StartSound(beep_, kPlayOnce, 1), 0);
    EXPECT_TRUE(BeepEndsWithin(10));
}

TEST_F(DeviceFault, PadUnpluggedAndPluggedInAgain) {
    Start("dummy");
    const auto attach = [](Sint16 axis) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 0, 0);
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        SDL_JoystickSetVirtualAxis(pad, 0, axis);
        return pad;
    };
    const auto unplug = [](SDL_Joystick* pad) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    };
    SDL_Joystick* pad = attach(-32768);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    ASSERT_EQ(PumpMessages(), 0);
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadLeft);

    unplug(pad);
    ASSERT_EQ(PumpMessages(), 0);
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), 0) << "an unplugged pad steers nothing";

    pad = attach(32767);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    ASSERT_EQ(PumpMessages(), 0);
    SDL_JoystickUpdate();
    ASSERT_EQ(PumpMessages(), 0);
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadRight) << "the pad plugged in again steers";
    unplug(pad);
    EXPECT_EQ(PumpMessages(), 0);
}

struct AwayAndBack {
    const char* name;
    SDL_WindowEventID away;
    SDL_WindowEventID back;
};

class WindowAway : public DeviceFault, public ::testing::WithParamInterface<AwayAndBack> {};

TEST_P(WindowAway, HoldsTheLoopWithSoundPausedUntilBack) {
    Start("dummy");
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = static_cast<Uint8>(GetParam().away);
    ASSERT_EQ(SDL_PushEvent(&away), 1);
    std::atomic<bool> pausedWhileAway{false};
    std::atomic<bool> backSent{false};
    std::thread comeBack([&] {
        for (int i = 0; i < 500 && !pausedWhileAway; ++i) {
            {
                const kit::audio::DeviceLock lock;
                pausedWhileAway = Mixer().pauses > 0;
            }
            SDL_Delay(10);
        }
        backSent = true;
        SDL_Event back{};
        back.type = SDL_WINDOWEVENT;
        back.window.event = static_cast<Uint8>(GetParam().back);
        SDL_PushEvent(&back);
    });
    const int result = PumpMessages();  // returns only once the window is back
    const bool returnedAfterBack = backSent;
    comeBack.join();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(pausedWhileAway);
    EXPECT_TRUE(returnedAfterBack) << "no pass may run while the window is away";
    EXPECT_EQ(Mixer().pauses, 0);
    EXPECT_TRUE(BeepEndsWithin(50)) << "the sound resumes";
}

INSTANTIATE_TEST_SUITE_P(
    Events, WindowAway,
    ::testing::Values(AwayAndBack{"Minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                      AwayAndBack{"FocusLost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}),
    fixtures::RowName());

}  // namespace
