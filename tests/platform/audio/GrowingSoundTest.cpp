// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Voices of a sound still being decoded: at the decoder's edge, and at the end of a file that broke off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"
#include "tests/support/WavFile.h"

namespace kit::audio {
namespace {

using ::testing::Each;

constexpr int kLength = 300;

// A sound of kLength ramp frames (see test::Ramp) of which the decoder has written `ready`.
std::shared_ptr<SoundData> Growing(int ready) {
    auto data = std::make_shared<SoundData>(kLength);
    const std::vector<std::int16_t> ramp = fixtures::Ramp(kLength);
    std::copy(ramp.begin(), ramp.begin() + 2 * ready, data->Tail());
    data->Publish(ready);
    return data;
}

// Writes the rest of the ramp, `piece` frames at a time.
void DecodeTheRest(SoundData& data, int piece) {
    const std::vector<std::int16_t> ramp = fixtures::Ramp(kLength);
    while (data.Room() > 0) {
        const int done = kLength - data.Room();
        const int count = std::min(piece, data.Room());
        std::copy(ramp.begin() + 2 * done, ramp.begin() + 2 * (done + count), data.Tail());
        data.Publish(count);
        std::this_thread::yield();
    }
}

// Mixes `frames` frames of the sound alone and gives their left samples.
std::vector<int> MixLeft(Sound& sound, int frames, bool waitForDecoder) {
    std::vector<std::int32_t> mix(2 * static_cast<std::size_t>(frames), 0);
    sound.MixInto(mix.data(), frames, waitForDecoder);
    std::vector<int> left;
    for (int i = 0; i < frames; ++i) left.push_back(mix[2 * static_cast<std::size_t>(i)]);
    return left;
}

std::vector<int> RampFrom(int frame, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(frame + i + 1);
    return values;
}

TEST(GrowingSound, TheCallbackHoldsAVoiceThatCatchesUpWithTheDecoderAndGoesOnLater) {
    const auto data = Growing(100);
    Sound sound("music.mp3", data, 3);
    sound.SetPosition(90);
    sound.Start(false, false);
    std::vector<int> expected = RampFrom(90, 10);
    expected.resize(50, 0);
    EXPECT_EQ(MixLeft(sound, 50, false), expected);
    EXPECT_TRUE(sound.IsPlaying());
    DecodeTheRest(*data, 1000);
    EXPECT_EQ(MixLeft(sound, 5, false), RampFrom(100, 5));
}

TEST(GrowingSound, TheFrameLoopWaitsForTheDecoderSoItsOutputIsAlwaysTheSame) {
    for (const int piece : {1, 7, 64}) {
        const auto data = Growing(5);
        Sound sound("music.mp3", data, 3);
        sound.Start(true, true);
        std::thread decoder(DecodeTheRest, std::ref(*data), piece);
        std::vector<int> heard;
        for (int block = 0; block < 8; ++block) {
            const std::vector<int> left = MixLeft(sound, 100, true);
            heard.insert(heard.end(), left.begin(), left.end());
        }
        decoder.join();
        std::vector<int> expected;
        while (expected.size() < heard.size()) {
            const std::vector<int> whole = RampFrom(0, kLength);
            expected.insert(expected.end(), whole.begin(), whole.end());
        }
        expected.resize(heard.size());
        EXPECT_EQ(heard, expected) << piece;
    }
}

// A voice played once that reaches a broken file's end in the last frame of a block stops
// with that block, as at any sound's end.
TEST(GrowingSound, TheFrameLoopLearnsOfTheEndWithTheLastFrameBeforeIt) {
    const auto data = Growing(150);
    Sound sound("music.mp3", data, 3);
    sound.Start(false, true);
    std::thread decoder([&] { data->End(); });
    EXPECT_EQ(MixLeft(sound, 150, true), RampFrom(0, 150));
    decoder.join();
    EXPECT_FALSE(sound.IsPlaying());
}

// A file that breaks off at frame 150 of the 300 its tag declared sounds like a file of 150
// frames, whatever the voice did before the decoder got there.
TEST(GrowingSound, ABrokenFileSoundsLikeTheShorterFileItTurnedOutToBe) {
    const std::vector<std::int16_t> ramp = fixtures::Ramp(kLength);
    for (const bool loop : {false, true}) {
        for (const int position : {0, 149, 150, 200, kLength, 1 << 30}) {
            const auto broken = Growing(150);
            Sound cut("cut.mp3", broken, 3);
            cut.SetPosition(position);  // set before the decoder found the break
            broken->End();
            Sound shorter("short.mp3", std::make_shared<SoundData>(Pcm{{ramp.begin(), ramp.begin() + 2 * 150}}), 3);
            shorter.SetPosition(position);
            for (Sound* sound : {&cut, &shorter}) sound->Start(loop, false);
            for (const bool wait : {false, true}) {
                EXPECT_EQ(MixLeft(cut, 200, wait), MixLeft(shorter, 200, wait)) << loop << " " << position;
                EXPECT_EQ(cut.IsPlaying(), shorter.IsPlaying()) << loop << " " << position;
            }
        }
    }
}

TEST(GrowingSound, ANewSoundIsSilentUntilItsFirstFramesAreDecoded) {
    const auto data = std::make_shared<SoundData>(kLength);
    Sound sound("music.mp3", data, 3);
    sound.Start(true, true);
    EXPECT_THAT(MixLeft(sound, 20, false), Each(0));
    EXPECT_EQ(data->Ready().ready, 0);
    EXPECT_FALSE(data->Ready().ended);
}

TEST(GrowingSound, ASoundEndedEmptyStopsEvenALoop) {
    const auto data = std::make_shared<SoundData>(kLength);
    data->End();
    Sound sound("music.mp3", data, 3);
    sound.Start(true, true);
    EXPECT_THAT(MixLeft(sound, 20, true), Each(0));
    EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
}  // namespace kit::audio
