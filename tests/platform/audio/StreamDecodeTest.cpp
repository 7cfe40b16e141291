// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// MP3s decoded a piece at a time while they play, and whole decodes when the length is unsure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/SoundCache.h"
#include "platform/audio/SoundStream.h"
#include "tests/platform/audio/SoundTestBase.h"

namespace kit::test {
namespace {

// 2 s at 44.1 kHz stereo, 440 Hz left and 660 Hz right, with LAME's Info tag (made with sox
// and `lame -b 96`).
constexpr const char* kChordMp3 = LORIMELL_AUDIO_FIXTURES "/chord.mp3";
constexpr int kChordFrames = 88200;
constexpr const char* kToneMp3 = LORIMELL_AUDIO_FIXTURES "/tone.mp3";  // mono 22050 Hz, no tag

std::vector<std::int16_t> WholeDecode(const std::string& path) {
    Pcm pcm;
    EXPECT_TRUE(DecodeSoundFile(path, &pcm)) << path;
    return pcm.samples;
}

std::vector<std::int16_t> SamplesOf(const audio::SoundData& data) {
    data.WaitFor(data.Frames());
    const audio::SoundData::Progress progress = data.Ready();
    EXPECT_TRUE(progress.ended);
    return {data.Samples(), data.Samples() + 2 * static_cast<std::size_t>(progress.ready)};
}

struct UnsureFile {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();
};

const UnsureFile kUnsureFiles[] = {
    {"CutInTheMiddle",
     [] {
         auto bytes = fixtures::ReadBytes(kChordMp3);
         bytes.resize(bytes.size() / 2);
         return bytes;
     }},
    {"TwoFilesStitched",
     [] {
         auto bytes = fixtures::ReadBytes(kChordMp3);
         const auto copy = bytes;
         bytes.insert(bytes.end(), copy.begin(), copy.end());
         return bytes;
     }},
};

class UnsureLength : public ::testing::TestWithParam<UnsureFile> {
protected:
    void TearDown() override { audio::Shutdown(); }
};

// Only an exact length may size the buffer up front: a file whose Info tag counts other frames
// than it holds is decoded whole at load, giving what it always gave.
TEST_P(UnsureLength, IsNotStreamedAndLoadsAsTheWholeDecode) {
    const std::vector<std::uint8_t> bytes = GetParam().bytes();
    const std::string path = fixtures::TempFile("unsure.mp3").string();
    fixtures::WriteBytes(path, bytes);
    const auto stream = audio::SoundStream::Open(path, audio::kFirstPieceFrames);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->Ended());
    const std::vector<std::int16_t> whole = WholeDecode(path);
    EXPECT_EQ(stream->Data()->Frames() * 2, static_cast<int>(whole.size()));
    EXPECT_EQ(SamplesOf(*stream->Data()), whole);
}

INSTANTIATE_TEST_SUITE_P(Files, UnsureLength, ::testing::ValuesIn(kUnsureFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SoundStream, StartsWithTheFirstPieceAndEndsWithTheWholeSound) {
    const auto stream = audio::SoundStream::Open(kChordMp3, audio::kFirstPieceFrames);
    ASSERT_NE(stream, nullptr);
    const audio::SoundData& data = *stream->Data();
    EXPECT_EQ(data.Frames(), kChordFrames);
    EXPECT_GE(data.Ready().ready, audio::kFirstPieceFrames);
    EXPECT_LT(data.Ready().ready, kChordFrames);
    EXPECT_FALSE(data.Ready().ended);
    while (!stream->Ended()) stream->Continue(audio::kPieceFrames);
    EXPECT_EQ(SamplesOf(data), WholeDecode(kChordMp3));
}

TEST(SoundStream, ASoundWithLessThanAPieceLeftAfterTheFirstIsDecodedWholeAtOnce) {
    const int first = kChordFrames - audio::kPieceFrames + 1;
    const auto stream = audio::SoundStream::Open(kChordMp3, first);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->Ended());
    EXPECT_EQ(SamplesOf(*stream->Data()), WholeDecode(kChordMp3));
}

TEST(SoundStream, AbandonedItEndsWhereItStopped) {
    const auto stream = audio::SoundStream::Open(kChordMp3, audio::kFirstPieceFrames);
    ASSERT_NE(stream, nullptr);
    const int ready = stream->Data()->Ready().ready;
    stream->Abandon();
    EXPECT_TRUE(stream->Ended());
    const audio::SoundData::Progress progress = stream->Data()->Ready();
    EXPECT_TRUE(progress.ended);
    EXPECT_EQ(progress.ready, ready);
    stream->Continue(audio::kPieceFrames);  // nothing more comes
    EXPECT_EQ(stream->Data()->Ready().ready, ready);
}

TEST(SoundStream, BrokenFilesOpenAsNothing) {
    const std::string path = fixtures::TempFile("words.mp3").string();
    fixtures::WriteBytes(path, {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
    EXPECT_EQ(audio::SoundStream::Open(path, audio::kFirstPieceFrames), nullptr);
    EXPECT_EQ(audio::SoundStream::Open(fixtures::TempFile("nowhere.mp3").string(), audio::kFirstPieceFrames), nullptr);
}

class StreamedLoad : public SoundTest {};

TEST_F(StreamedLoad, LoadsOfAFileStillDecodingShareItsSamples) {
    const auto first = audio::LoadSharedSound(kChordMp3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(audio::LoadSharedSound(kChordMp3), first);
    EXPECT_EQ(SamplesOf(*first), WholeDecode(kChordMp3));
    EXPECT_EQ(audio::LoadSharedSound(kChordMp3), first);
}

TEST_F(StreamedLoad, PrefetchedFilesAreSharedWithLaterLoads) {
    audio::PrefetchSounds({kChordMp3, kToneMp3});
    const auto chord = audio::LoadSharedSound(kChordMp3);
    ASSERT_NE(chord, nullptr);
    EXPECT_EQ(audio::LoadSharedSound(kChordMp3), chord);
    EXPECT_EQ(SamplesOf(*chord), WholeDecode(kChordMp3));
}

TEST_F(StreamedLoad, ClearingTheCacheEndsSoundsStillDecoding) {
    const auto chord = audio::LoadSharedSound(kChordMp3);
    ASSERT_NE(chord, nullptr);
    audio::ClearSoundCache();
    EXPECT_TRUE(chord->Ready().ended);  // finished, or cut where the thread stopped
}

// The device's thread reads the sound while the decoder thread writes it (for the thread
// sanitizer's eyes); the sound plays on when the frame loop takes over.
TEST_F(StreamedLoad, TheDeviceMixesASoundWhileItIsDecoded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::OpenDevice());
    const auto data = audio::LoadSharedSound(kChordMp3);
    const SoundHandle music = LoadSound(kChordMp3, 3, -1);
    ASSERT_NE(music, -1);
    ASSERT_EQ(StartSound(music, kPlayLoop, 1), 0);
    data->WaitFor(data->Frames());
    audio::DeviceLost();
    const std::vector<int> left = MixLeft(2000);
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](int value) { return value != 0; }));
}

// The mixer's output over a streamed MP3 is the whole decode's, sample for sample: from an
// exact position, across the end, and around the loop back to frame 0.
TEST_F(StreamedLoad, MixesExactlyWhatTheWholeDecodeMixes) {
    const std::vector<std::int16_t> whole = WholeDecode(kChordMp3);
    const SoundHandle music = LoadSound(kChordMp3, 3, -1);
    ASSERT_NE(music, -1);
    constexpr int kStart = 12345;
    ASSERT_EQ(SetSoundPlayPosition(kStart, music), 0);
    ASSERT_EQ(StartSound(music, kPlayLoop, 0), 0);
    const int frames = kChordFrames - kStart + kChordFrames / 2;
    std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += 735) audio::Mix(out.data() + 2 * done, std::min(735, frames - done));
    std::vector<std::int16_t> expected(whole.begin() + 2 * kStart, whole.end());
    expected.insert(expected.end(), whole.begin(), whole.begin() + kChordFrames);
    expected.resize(out.size());
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace kit::test
