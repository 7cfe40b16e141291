// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The volume scale: 50*log10(v/255) dB, clamped, applied at once and to later starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/audio/SoundTestBase.h"

namespace kit::test {
namespace {

using ::testing::Each;

// Plays a constant sound at several volumes and reads single mixed samples, each the level times
// the gain. Volumes are set both before a start and during play, since both must take effect.
constexpr int kLevel = 10000;

class Volume : public SoundTest {
protected:
    void SetUp() override { ASSERT_NE(sound = LoadFrames(fixtures::Constant(1000, kLevel)), -1); }
    SoundHandle sound = -1;
};

TEST_F(Volume, FollowsTheFiftyDecibelCurveAndIsClamped) {
    const struct {
        int volume;
        // The decibel formula equals this power: 150 / 255 is 0.588, and 0.588^2.5 is 0.2654,
        // hence 2654.
        int heard;  // kLevel * (v/255)^2.5
    } cases[] = {{255, 10000}, {150, 2654}, {170, 3629}, {64, 316}, {1, 0}, {0, 0}, {300, 10000}, {-9, 0}};
    for (const auto& c : cases) {
        // The sound has three voices, and one left from the previous case would add to the sum.
        StopSound(sound);
        EXPECT_EQ(SetSoundVolume(c.volume, sound), 0);
        StartSound(sound, kPlayOnce, 1);
        EXPECT_NEAR(MixLeft(1)[0], c.heard, 1) << c.volume;
    }
}

TEST_F(Volume, ChangesAVoiceAlreadyPlayingAndStaysForLaterStarts) {
    StartSound(sound, kPlayLoop, 1);
    EXPECT_EQ(MixLeft(1)[0], kLevel);
    SetSoundVolume(0, sound);
    EXPECT_THAT(MixLeft(10), Each(0));
    SetSoundVolume(150, sound);
    EXPECT_NEAR(MixLeft(1)[0], 2654, 1);
    StartSound(sound, kPlayOnce, 1);
    // The loop and the new voice each give about 2654, and each may be off by one.
    EXPECT_NEAR(MixLeft(1)[0], 2 * 2654, 2);
}

}  // namespace
}  // namespace kit::test
