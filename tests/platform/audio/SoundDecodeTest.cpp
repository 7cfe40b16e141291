// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoding sound files: exact WAV samples, conversion, MP3, and refusal of broken files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/Platform.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundDecode.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WavFile.h"

namespace kit {
namespace {

// Puts sound files, written to temporary paths or taken from an MP3 fixture, through
// DecodeSoundFile and LoadSound. Accepted files are checked as interleaved stereo at 44100 Hz,
// exactly where nothing is converted and within tolerances where resampling or MP3 coding shifts
// the values. Refused files must leave the Pcm empty, and LoadSound must answer -1. The damaged
// files come from a table of functions that build their bytes, and each entry runs as a test of
// its own.
constexpr const char* kToneMp3 = LORIMELL_AUDIO_FIXTURES "/tone.mp3";  // 0.5 s, 440 Hz, mono 22050 Hz

TEST(SoundDecode, StereoWavAtOutputRateIsKeptSampleForSample) {
    const std::string path = fixtures::TempFile("ramp.wav").string();
    fixtures::WriteWav(path, 2, 44100, fixtures::Ramp(500));
    Pcm pcm;
    ASSERT_TRUE(DecodeSoundFile(path, &pcm));
    EXPECT_EQ(pcm.samples, fixtures::Ramp(500));
}

TEST(SoundDecode, FormatIsToldByContentNotByName) {
    const std::string wavNamedMp3 = fixtures::TempFile("ramp.mp3").string();
    fixtures::WriteWav(wavNamedMp3, 2, 44100, fixtures::Ramp(50));
    const std::string mp3NamedWav = fixtures::TempFile("tone.wav").string();
    fixtures::WriteBytes(mp3NamedWav, fixtures::ReadBytes(kToneMp3));
    Pcm pcm;
    EXPECT_TRUE(DecodeSoundFile(wavNamedMp3, &pcm));
    EXPECT_EQ(pcm.Frames(), 50);
    EXPECT_TRUE(DecodeSoundFile(mp3NamedWav, &pcm));
}

TEST(SoundDecode, MonoWavAtAnotherRateBecomesStereoAt44100) {
    const std::string path = fixtures::TempFile("mono.wav").string();
    fixtures::WriteWav(path, 1, 22050, std::vector<std::int16_t>(1000, 4000));
    Pcm pcm;
    ASSERT_TRUE(DecodeSoundFile(path, &pcm));
    // Doubling the rate doubles the frames, 1000 * 44100 / 22050 = 2000; the 20 frames of slack
    // are for the resampler's edges.
    EXPECT_NEAR(pcm.Frames(), 2000, 20);
    for (int frame = 100; frame < 1900; ++frame) {  // away from the resampler's edges
        // Frame f has its left sample at 2f and its right at 2f + 1, and a mono source must fill
        // both alike.
        ASSERT_EQ(pcm.samples[2 * frame], pcm.samples[2 * frame + 1]) << frame;
        ASSERT_NEAR(pcm.samples[2 * frame], 4000, 40) << frame;
    }
}

TEST(SoundDecode, MonoMp3BecomesStereoAt44100) {
    Pcm pcm;
    ASSERT_TRUE(DecodeSoundFile(kToneMp3, &pcm));
    // Half a second; the encoder's padding may add up to a frame or two of 1152 samples.
    EXPECT_GE(pcm.Frames(), 22050 - 200);
    // Half a second at 44100 Hz is 22050 frames, so lengths from 21850 to 26658 pass.
    EXPECT_LE(pcm.Frames(), 22050 + 2 * 2304);
    const auto [low, high] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
    // Half the full level peaks near 16384; a bound of 10000 allows for MP3 loss but fails a
    // silent or much quieter decode.
    EXPECT_LT(*low, -10000);  // a sine of half the full level
    EXPECT_GT(*high, 10000);
    for (int frame = 0; frame < pcm.Frames(); ++frame)
        ASSERT_EQ(pcm.samples[2 * frame], pcm.samples[2 * frame + 1]) << frame;
}

TEST(SoundDecode, SoundsLongerThanTenMinutesAreRefused) {
    const std::string path = fixtures::TempFile("long.wav").string();
    // One second over the limit. The low rate keeps the file small, at 2000 bytes for each second.
    fixtures::WriteWav(path, 1, 1000, std::vector<std::int16_t>(1000 * (kMaxSoundSeconds + 1), 1));
    Pcm pcm;
    EXPECT_FALSE(DecodeSoundFile(path, &pcm));
    EXPECT_TRUE(pcm.samples.empty());
}

struct BrokenFile {
    const char* name;
    // A function rather than the bytes themselves, because the table is initialised before any
    // test runs and the files should be built inside the test that uses them.
    std::vector<std::uint8_t> (*bytes)();
};

// Writes a good file and reads it back, so that callers can damage the bytes in memory.
std::vector<std::uint8_t> WavBytes(int frames, std::uint32_t claimed = 0) {
    const std::string path = fixtures::TempFile("source.wav").string();
    fixtures::WriteWav(path, 2, 44100, fixtures::Ramp(frames), claimed);
    return fixtures::ReadBytes(path);
}

const BrokenFile kBrokenFiles[] = {
    {"ZeroBytes", [] { return std::vector<std::uint8_t>{}; }},
    {"Text",
     [] {
         const std::string text = "this is not a sound, just some words in a file\r\n";
         return std::vector<std::uint8_t>(text.begin(), text.end());
     }},
    {"WavCutInItsHeader",
     [] {
         auto bytes = WavBytes(100);
         // A plain WAV header takes 44 bytes, so 30 ends in the middle of the format chunk.
         bytes.resize(30);
         return bytes;
     }},
    {"WavWithoutSamples", [] { return WavBytes(0); }},
    {"WavClaimingDataItLacks",
     [] {
         // 100 stereo frames take 400 bytes. Cutting at 44 keeps the header with that claim and
         // none of the samples.
         auto bytes = WavBytes(100, 400);
         bytes.resize(44);
         return bytes;
     }},
    {"WavAtAnAbsurdRate",
     [] {
         const std::string path = fixtures::TempFile("fast.wav").string();
         // The 800 mono samples are ordinary, which leaves the rate as the reason to refuse.
         fixtures::WriteWav(path, 1, 5840704, std::vector<std::int16_t>(800, 1000));
         return fixtures::ReadBytes(path);
     }},
    {"Mp3CutInsideItsFirstFrame",
     [] {
         auto bytes = fixtures::ReadBytes(kToneMp3);
         bytes.resize(80);  // its first frame is 104 bytes long
         return bytes;
     }},
};

class BrokenSoundFile : public ::testing::TestWithParam<BrokenFile> {
protected:
    // LoadSound works on state shared by all tests, so a file accepted by mistake must not leave
    // its sound to the next one.
    void TearDown() override { audio::Shutdown(); }
};

TEST_P(BrokenSoundFile, DecodesToNothingAndLoadsAsMinusOne) {
    const std::string path = fixtures::TempFile("broken").string();
    fixtures::WriteBytes(path, GetParam().bytes());
    Pcm pcm;
    EXPECT_FALSE(DecodeSoundFile(path, &pcm));
    EXPECT_TRUE(pcm.samples.empty());
    EXPECT_EQ(LoadSound(path.c_str(), 3, -1), -1);
}

// GoogleTest builds test names from these, so each name in the table must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSoundFile, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SoundDecode, MissingFileOrAFolderLoadsAsMinusOne) {
    EXPECT_EQ(LoadSound(fixtures::TempFile("nowhere.wav").string().c_str(), 3, -1), -1);
    EXPECT_EQ(LoadSound(::testing::TempDir().c_str(), 3, -1), -1);
    EXPECT_EQ(LoadSound(nullptr, 3, -1), -1);
}

}  // namespace
}  // namespace kit
