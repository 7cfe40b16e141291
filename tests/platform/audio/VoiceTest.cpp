// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The voice rules: turns, cut-offs, starts without rewind, loops, positions, stops, release.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/Mixer.h"
#include "tests/platform/audio/SoundTestBase.h"

namespace kit::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Starts, moves, stops and releases voices, then mixes a few frames and reads the left samples to
// see what sounded. In the ramp a value is its frame plus one, so a sum tells which frames were
// heard together. Every mix moves the playing voices on, which makes the number of frames mixed
// between calls part of each case. A start with 1 rewinds the voice whose turn it is and passes
// the turn on; a start with 0 plays from that voice's position and keeps the turn.
constexpr int kLength = 300;  // frames of the ramp sound

class Voices : public SoundTest {
protected:
    // A failed assertion here keeps the test body from running with a handle of -1. The sound gets
    // LoadFrames' default of three voices.
    void SetUp() override { ASSERT_NE(sound = LoadFrames(fixtures::Ramp(kLength)), -1); }
    SoundHandle sound = -1;
};

TEST_F(Voices, ThreeStartsOverlapAndTheFourthCutsTheFirst) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(StartSound(sound, kPlayOnce, 1), 0);
        MixLeft(10);
    }
    // Voices at frames 30, 20 and 10.
    EXPECT_THAT(MixLeft(1), ElementsAre(31 + 21 + 11));
    ASSERT_EQ(StartSound(sound, kPlayOnce, 1), 0);
    // The first voice is back at frame 0 while the others moved on by one. Had it kept playing,
    // its 32 would be in the sum too.
    EXPECT_THAT(MixLeft(1), ElementsAre(1 + 22 + 12));
}

TEST_F(Voices, StartWithoutRewindDoesNothingWhileItsVoiceIsBusy) {
    SetSoundPlayPosition(100, sound);
    StartSound(sound, kPlayOnce, 0);
    EXPECT_EQ(MixLeft(5), RampFrom(100, 5));
    EXPECT_EQ(StartSound(sound, kPlayOnce, 0), 0);
    EXPECT_EQ(MixLeft(5), RampFrom(105, 5));
    // The turn did not move on: a rewind restarts that same voice.
    StartSound(sound, kPlayOnce, 1);
    // The voice had reached frame 110; had the turn moved on, its 111 would be mixed with the new
    // voice's 1.
    EXPECT_EQ(MixLeft(5), RampFrom(0, 5));
}

TEST_F(Voices, ALoopWrapsToTheBeginningNotToWhereItStarted) {
    SetSoundPlayPosition(kLength - 10, sound);
    StartSound(sound, kPlayLoop, 0);
    std::vector<int> expected = RampFrom(kLength - 10, 10);
    for (int round = 0; round < 2; ++round) {
        const std::vector<int> whole = RampFrom(0, kLength);
        expected.insert(expected.end(), whole.begin(), whole.end());
    }
    // One mix of 610 frames holds both wraps: 291 to 300, then 1 to 300 twice. A loop back to its
    // starting point would give 291 again as the eleventh value.
    EXPECT_EQ(MixLeft(10 + 2 * kLength), expected);
}

TEST_F(Voices, AVoicePlayedOnceStopsAtItsEndAndGoesBackToTheBeginning) {
    SetSoundPlayPosition(kLength - 5, sound);
    StartSound(sound, kPlayOnce, 0);
    EXPECT_THAT(MixLeft(10), ElementsAre(296, 297, 298, 299, 300, 0, 0, 0, 0, 0));
    // Without a rewind the start uses the stored position, so hearing 1, 2, 3 shows that the end
    // itself reset it.
    StartSound(sound, kPlayOnce, 0);
    EXPECT_EQ(MixLeft(3), RampFrom(0, 3));
}

TEST_F(Voices, PlayPositionIsExactToTheFrameAndClampedToTheSound) {
    const struct {
        int position;
        int firstValue;
    } cases[] = {{0, 1}, {1, 2}, {123, 124}, {kLength - 1, kLength}, {kLength, 0}, {-5, 1}, {1 << 30, 0}};
    for (const auto& c : cases) {
        // A start without rewind is ignored while the voice is busy, so the voice of the previous
        // case has to stop first.
        StopSound(sound);
        // A position at or past the end becomes kLength, where no frame is left and silence
        // follows; -5 becomes 0 and gives 1.
        SetSoundPlayPosition(c.position, sound);
        StartSound(sound, kPlayOnce, 0);
        EXPECT_THAT(MixLeft(1), ElementsAre(c.firstValue)) << c.position;
    }
}

TEST_F(Voices, PlayPositionMovesOnlyTheVoiceWhoseTurnItIs) {
    StartSound(sound, kPlayOnce, 1);  // voice 1 of 3; the turn passes to voice 2
    MixLeft(10);
    SetSoundPlayPosition(200, sound);
    EXPECT_THAT(MixLeft(1), ElementsAre(11));
    StartSound(sound, kPlayOnce, 0);
    // The playing voice went on to frame 11 and gives 12; the second voice begins at frame 200 and
    // gives 201.
    EXPECT_THAT(MixLeft(1), ElementsAre(12 + 201));
}

TEST_F(Voices, StopSilencesEveryVoiceAndKeepsItsPlace) {
    // With a single voice the turn comes back to it after every start, so the later start without
    // rewind resumes the very voice that was stopped.
    const SoundHandle single = LoadFrames(fixtures::Ramp(kLength), 1, "single.wav");
    StartSound(sound, kPlayOnce, 1);
    StartSound(sound, kPlayLoop, 1);
    StartSound(single, kPlayOnce, 1);
    MixLeft(10);
    EXPECT_EQ(StopSound(sound), 0);
    EXPECT_EQ(StopSound(single), 0);
    EXPECT_THAT(MixLeft(20), Each(0));
    StartSound(single, kPlayOnce, 0);
    EXPECT_EQ(MixLeft(3), RampFrom(10, 3));
}

TEST_F(Voices, VoiceCountIsClampedToOneToSixteen) {
    const struct {
        int voices;
        int heard;
    } cases[] = {{-2, 1}, {0, 1}, {1, 1}, {3, 3}, {16, 16}, {100, 16}};
    for (const auto& c : cases) {
        const SoundHandle constant = LoadFrames(fixtures::Constant(kLength, 100), c.voices, "constant.wav");
        // Twenty starts are more than the limit of 16, so all voices end up busy and the sum
        // counts them: three voices give 300, not 2000.
        for (int i = 0; i < 20; ++i) StartSound(constant, kPlayOnce, 1);
        EXPECT_THAT(MixLeft(1), ElementsAre(100 * c.heard)) << c.voices;
        ReleaseSound(constant);
        MixLeft(kLength);  // lets the released voices play out
    }
}

TEST_F(Voices, ReleaseLetsAVoicePlayingOnceFinishAndStopsALoopAtOnce) {
    const SoundHandle loop = LoadFrames(fixtures::Constant(kLength, 1000), 3, "loop.wav");
    StartSound(loop, kPlayLoop, 1);
    StartSound(sound, kPlayOnce, 1);
    EXPECT_THAT(MixLeft(1), ElementsAre(1001));
    EXPECT_EQ(ReleaseSound(sound), 0);
    EXPECT_EQ(ReleaseSound(loop), 0);
    // The handle is dead at once, even though its last voice is still sounding.
    EXPECT_EQ(StartSound(sound, kPlayOnce, 1), -1);
    // The ramp goes on from 2 to 300 with no 1000 added, so the loop is already gone.
    EXPECT_EQ(MixLeft(kLength - 1), RampFrom(1, kLength - 1));
    EXPECT_EQ(audio::Mixer().finishing.size(), 0u);  // freed with its last voice
    EXPECT_THAT(MixLeft(5), Each(0));
}

TEST_F(Voices, LoudVoicesSaturateInsteadOfWrappingAround) {
    const SoundHandle loud = LoadFrames(fixtures::Constant(kLength, 30000), 3, "loud.wav");
    const SoundHandle low = LoadFrames(fixtures::Constant(kLength, -30000), 3, "low.wav");
    StartSound(loud, kPlayOnce, 1);
    StartSound(loud, kPlayOnce, 1);
    // The sum is 60000; kept in 16 bits it would wrap to -5536.
    EXPECT_THAT(MixLeft(1), ElementsAre(32767));
    // Left playing, these voices would cancel the low ones to 0.
    StopSound(loud);
    StartSound(low, kPlayOnce, 1);
    StartSound(low, kPlayOnce, 1);
    EXPECT_THAT(MixLeft(1), ElementsAre(-32768));
}

TEST_F(Voices, PausedVoicesAreSilentAndResumeWhereTheyWere) {
    StartSound(sound, kPlayOnce, 1);
    MixLeft(10);
    audio::PauseAll();
    EXPECT_THAT(MixLeft(50), Each(0));
    audio::ResumeAll();
    EXPECT_EQ(MixLeft(3), RampFrom(10, 3));
}

TEST_F(Voices, ShutdownReleasesEverySound) {
    StartSound(sound, kPlayOnce, 1);
    audio::Shutdown();
    EXPECT_EQ(StartSound(sound, kPlayOnce, 1), -1);
    // MixLeft fills its buffer with 12345 beforehand, so zeros prove that the mixer still writes
    // silence with no sounds left.
    EXPECT_THAT(MixLeft(5), Each(0));
}

}  // namespace
}  // namespace kit::test
