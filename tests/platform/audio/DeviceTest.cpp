// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The output device through SDL's dummy driver: opening, closing, losing it, mixing after.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/platform/audio/SoundTestBase.h"

namespace kit::test {
namespace {

class Device : public SoundTest {
protected:
    // Never a real sound card, whatever the test runner's environment says.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(Device, OpensAndClosesWithTheDummyDriver) {
    ASSERT_TRUE(audio::OpenDevice());
    EXPECT_TRUE(audio::HasDevice());
    EXPECT_TRUE(audio::OpenDevice());  // already open
    audio::CloseDevice();
    EXPECT_FALSE(audio::HasDevice());
}

TEST_F(Device, SoundsWorkWhileItPlaysAndTheFrameLoopTakesOverWhenItIsLost) {
    ASSERT_TRUE(audio::OpenDevice());
    const SoundHandle sound = LoadFrames(fixtures::Constant(1000, 1000));
    ASSERT_NE(sound, -1);
    EXPECT_EQ(StartSound(sound, kPlayLoop, 1), 0);
    EXPECT_EQ(SetSoundVolume(255, sound), 0);
    audio::DeviceLost();
    EXPECT_FALSE(audio::HasDevice());
    EXPECT_EQ(MixLeft(1)[0], 1000);  // the loop goes on, now mixed by hand
}

// The window closes the device before the sounds go; should it still play, it plays nothing.
TEST_F(Device, ShutdownWhileItPlaysLetsEverySoundGoAndTheDeviceStaysTheWindows) {
    ASSERT_TRUE(audio::OpenDevice());
    const SoundHandle sound = LoadFrames(fixtures::Constant(1000, 1000));
    ASSERT_EQ(StartSound(sound, kPlayLoop, 1), 0);
    audio::Shutdown();
    EXPECT_TRUE(audio::HasDevice());
    EXPECT_EQ(StartSound(sound, kPlayLoop, 1), -1) << "the handle is gone";
    audio::CloseDevice();
    EXPECT_FALSE(audio::HasDevice());
}

}  // namespace
}  // namespace kit::test
