// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Every kind of MP3 and WAV a player may drop in: exact length up front, decoded in pieces to
// exactly the whole decode's samples, started anywhere and looped exactly, in the real game too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundBytes.h"
#include "platform/audio/SoundDecode.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/SoundStream.h"
#include "tests/platform/audio/SoundTestBase.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/SimRun.h"
#include "tests/support/WavFile.h"

namespace kit::test {
namespace {

// Made by sox and lame (installed by tools/setup.sh) from a two-second chord: 440 Hz on the
// left, 660 Hz on the right (or both, for mono). `make` turns the source WAV "src.wav" at
// `rate` Hz into "sound"; `mp3` says whether mpg123 can tell its decoded length. A WAV's
// `stereo` is the sox remix folding its channels to the stereo the kit should make of them,
// and `bound` how many steps of s16 its samples may stand from sox's.
struct Format {
    const char* name;
    int rate;
    int channels;
    const char* make;
    bool mp3;
    const char* stereo = nullptr;
    int bound = 0;
};

// Quadraphonic and 5.1 as the kit folds them: front whole, centre and back at -3 dB, LFE out,
// each side then scaled to add up to one: 1/(1+h) and h/(1+h), 1/(1+2h) and h/(1+2h) for
// h = sqrt(1/2). The kit holds the shares in steps of 1/65536 and rounds once, sox in floating
// point: they part by a step at most.
constexpr const char* kQuadToStereo = "remix 1v0.585786438,3v0.414213562 2v0.585786438,4v0.414213562";
constexpr const char* kSurroundToStereo =
    "remix 1v0.414213562,3v0.292893219,5v0.292893219 2v0.414213562,3v0.292893219,6v0.292893219";

const Format kFormats[] = {
    {"Mp3Cbr48kStereoTagged", 48000, 2, "lame --quiet -b 128 src.wav sound", true},
    {"Mp3Cbr32kStereoTagged", 32000, 2, "lame --quiet -b 96 src.wav sound", true},
    {"Mp3Mpeg2At22050Mono", 22050, 1, "lame --quiet -b 32 src.wav sound", true},
    {"Mp3Mpeg2At24kStereo", 24000, 2, "lame --quiet -b 64 src.wav sound", true},
    {"Mp3Mpeg2At16kMono", 16000, 1, "lame --quiet -b 24 src.wav sound", true},
    {"Mp3Mpeg25At11025Mono", 11025, 1, "lame --quiet -b 16 src.wav sound", true},
    {"Mp3Mpeg25At8kStereo", 8000, 2, "lame --quiet -b 16 src.wav sound", true},
    {"Mp3VbrWithXing", 44100, 2, "lame --quiet -V 4 src.wav sound", true},
    {"Mp3VbrWithoutTag", 44100, 2, "lame --quiet -V 4 -t src.wav sound", true},
    {"Mp3VbrAt22050WithoutTag", 22050, 2, "lame --quiet -V 6 -t src.wav sound", true},
    {"Mp3CbrWithoutTag", 44100, 2, "lame --quiet -b 128 -t src.wav sound", true},
    {"Mp3CbrAt48kMonoWithoutTag", 48000, 1, "lame --quiet -b 64 -t src.wav sound", true},
    {"Mp3Layer2", 48000, 2, "sox src.wav -t mp2 sound", true},
    // A few megabytes of cover picture in an ID3v2 tag in front, and a Fraunhofer VBRI
    // header frame in front of tag-less VBR (see SetUp).
    {"Mp3WithBigCoverPicture", 44100, 2, "lame --quiet -V 4 src.wav sound", true},
    {"Mp3VbrWithVbriHeader", 44100, 2, "lame --quiet -V 4 -t src.wav sound", true},
    {"Wav16At44100Stereo", 44100, 2, "cp src.wav sound", false, "remix 1 2"},
    {"Wav16At96kStereo", 96000, 2, "cp src.wav sound", false, "remix 1 2"},
    {"Wav16At48kMono", 48000, 1, "cp src.wav sound", false, "remix 1 1"},
    {"Wav16At8kMono", 8000, 1, "cp src.wav sound", false, "remix 1 1"},
    {"Wav8At22050Stereo", 22050, 2, "sox src.wav -b 8 -e unsigned -t wav sound", false, "remix 1 2"},
    {"Wav8At11025Mono", 11025, 1, "sox src.wav -b 8 -e unsigned -t wav sound", false, "remix 1 1"},
    {"Wav24At32kStereo", 32000, 2, "sox src.wav -b 24 -t wav sound", false, "remix 1 2"},
    {"Wav32At44100Stereo", 44100, 2, "sox src.wav -b 32 -t wav sound", false, "remix 1 2"},
    {"WavFloat32At48kStereo", 48000, 2, "sox src.wav -e floating-point -b 32 -t wav sound", false, "remix 1 2"},
    {"WavFloat64At22050Mono", 22050, 1, "sox src.wav -e floating-point -b 64 -t wav sound", false, "remix 1 1"},
    {"WavALawAt8kMono", 8000, 1, "sox src.wav -e a-law -t wav sound", false, "remix 1 1"},
    {"WavALawAt44100Stereo", 44100, 2, "sox src.wav -e a-law -t wav sound", false, "remix 1 2"},
    {"WavMuLawAt16kStereo", 16000, 2, "sox src.wav -e u-law -t wav sound", false, "remix 1 2"},
    {"WavImaAdpcmAt22050Stereo", 22050, 2, "sox src.wav -e ima-adpcm -t wav sound", false, "remix 1 2"},
    {"WavImaAdpcmAt11025Mono", 11025, 1, "sox src.wav -e ima-adpcm -t wav sound", false, "remix 1 1"},
    {"WavMsAdpcmAt44100Stereo", 44100, 2, "sox src.wav -e ms-adpcm -t wav sound", false, "remix 1 2"},
    {"WavMsAdpcmAt8kMono", 8000, 1, "sox src.wav -e ms-adpcm -t wav sound", false, "remix 1 1"},
    {"WavQuadAt44100", 44100, 2, "sox src.wav -t wav sound remix 1 2 1v0.5 2v0.5", false, kQuadToStereo, 1},
    {"Wav51At48k", 48000, 2, "sox src.wav -t wav sound remix 1 2 1v0.5,2v0.5 1 1v0.3 2v0.3", false, kSurroundToStereo,
     1},
};

constexpr double kSeconds = 2.0;

// An ID3v2.3 tag holding an APIC frame of `bytes` bytes of picture.
std::vector<std::uint8_t> Id3WithPicture(std::size_t bytes) {
    std::vector<std::uint8_t> frame = {'A', 'P', 'I', 'C'};
    const std::size_t body = bytes + 14;
    for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<std::uint8_t>(body >> shift));
    frame.insert(frame.end(), {0, 0, 0});
    for (const char c : std::string("image/png")) frame.push_back(static_cast<std::uint8_t>(c));
    frame.insert(frame.end(), {0, 3, 0});
    for (std::size_t i = 0; i < bytes; ++i) frame.push_back(static_cast<std::uint8_t>(i * 7919 >> 3));
    std::vector<std::uint8_t> tag = {'I', 'D', '3', 3, 0, 0};
    for (int shift = 21; shift >= 0; shift -= 7) tag.push_back(static_cast<std::uint8_t>(frame.size() >> shift & 0x7F));
    tag.insert(tag.end(), frame.begin(), frame.end());
    return tag;
}

// A silent MPEG-1 layer III frame (128 kbps, 44.1 kHz, stereo) carrying a VBRI header, as
// Fraunhofer's encoder writes in front of its VBR files.
std::vector<std::uint8_t> VbriFrame(std::uint32_t frames, std::uint32_t bytes) {
    std::vector<std::uint8_t> frame(417, 0);
    const std::uint8_t header[] = {0xFF, 0xFB, 0x90, 0x00};
    std::copy(std::begin(header), std::end(header), frame.begin());
    const auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            frame[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
    };
    const char tag[] = "VBRI";
    std::copy(tag, tag + 4, frame.begin() + 36);
    put(40, 1, 2);     // version
    put(42, 1105, 2);  // delay
    put(44, 75, 2);    // quality
    put(46, bytes, 4);
    put(50, frames, 4);
    return frame;
}

class AnyFormat : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        const Format& format = GetParam();
        const std::string in = "cd '" + dir_.path().string() + "' && ";
        const std::string synth = "sox -n -r " + std::to_string(format.rate) + " -b 16 src.wav synth " +
                                  std::to_string(kSeconds) + " sine 440 sine 660 gain -3" +
                                  (format.channels == 1 ? " remix 1" : "");
        fixtures::Output(in + synth + " && " + format.make + " && echo made");
        path_ = (dir_ / "sound").string();
        ASSERT_TRUE(std::filesystem::exists(path_)) << format.make;
        if (std::string(format.name) == "Mp3WithBigCoverPicture") {
            std::vector<std::uint8_t> bytes = Id3WithPicture(std::size_t{3} << 20);
            const std::vector<std::uint8_t> mp3 = fixtures::ReadBytes(path_);
            bytes.insert(bytes.end(), mp3.begin(), mp3.end());
            fixtures::WriteBytes(path_, bytes);
        }
        if (std::string(format.name) == "Mp3VbrWithVbriHeader") {
            const std::vector<std::uint8_t> mp3 = fixtures::ReadBytes(path_);
            std::vector<std::uint8_t> bytes =
                VbriFrame(static_cast<std::uint32_t>(mp3.size() / 300), static_cast<std::uint32_t>(mp3.size() + 417));
            bytes.insert(bytes.end(), mp3.begin(), mp3.end());
            fixtures::WriteBytes(path_, bytes);
        }
        ASSERT_TRUE(DecodeSoundFile(path_, &whole_)) << format.name;
    }
    void TearDown() override { audio::Shutdown(); }

    // The file's own frames as another decoder gives them: mpg123's for an MP3, sox's for a WAV.
    long long NativeFramesByAnotherDecoder() const {
        const std::string in = "cd '" + dir_.path().string() + "' && ";
        const std::string decode = GetParam().mp3 ? "mpg123 -q -w native.wav sound" : "cp sound native.wav";
        return std::stoll(fixtures::Output(in + decode + " && soxi -s native.wav"));
    }

    fixtures::TempDir dir_;
    std::string path_;
    Pcm whole_;
};

TEST_P(AnyFormat, ItsExactLengthIsKnownBeforeDecodingAndMatchesAnotherDecoder) {
    const auto stream = audio::SoundStream::Open(path_, audio::kFirstPieceFrames);
    ASSERT_NE(stream, nullptr);
    const audio::SoundData& data = *stream->Data();
    EXPECT_FALSE(data.Ready().ended) << "streamed, not decoded whole at load";
    EXPECT_EQ(data.Frames(), whole_.Frames());
    EXPECT_EQ(data.Frames(), NativeFramesByAnotherDecoder() * audio::kSampleRate / GetParam().rate);
}

TEST_P(AnyFormat, DecodedInPiecesOfAnySizeItIsTheWholeDecode) {
    for (const int piece : {1, 999, audio::kPieceFrames}) {
        const auto stream = audio::SoundStream::Open(path_, 7);
        ASSERT_NE(stream, nullptr);
        while (!stream->Ended()) stream->Continue(piece);
        const audio::SoundData& data = *stream->Data();
        ASSERT_EQ(data.Ready().ready, whole_.Frames()) << piece;
        EXPECT_TRUE(std::equal(whole_.samples.begin(), whole_.samples.end(), data.Samples())) << piece;
    }
}

// Started at an exact frame, through the end and round the loop to frame 0, mixed as the
// frame loop mixes it while the decoder thread still works on it.
TEST_P(AnyFormat, MixesFromAnExactPositionAndLoopsExactly) {
    const SoundHandle music = LoadSound(path_.c_str(), 1, -1);
    ASSERT_NE(music, -1);
    const int length = whole_.Frames();
    const int start = length - 12345;
    ASSERT_EQ(SetSoundPlayPosition(start, music), 0);
    ASSERT_EQ(StartSound(music, kPlayLoop, 0), 0);
    const int frames = length - start + length / 2;
    std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += 735) audio::Mix(out.data() + 2 * done, std::min(735, frames - done));
    std::vector<std::int16_t> expected(whole_.samples.begin() + 2 * start, whole_.samples.end());
    expected.insert(expected.end(), whole_.samples.begin(), whole_.samples.begin() + 2 * (length / 2));
    EXPECT_EQ(out, expected);
}

// Held as its head only, as a long track is, each voice reading the rest through its feed:
// from an exact position, round the loop through the head, sent back, and restarted.
TEST_P(AnyFormat, AsALongSoundItsVoicesPlayItExactly) {
    constexpr int kHead = 3000;
    const auto stream = audio::SoundStream::Open(path_, kHead, kHead);
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->Data()->IsLong());
    EXPECT_EQ(stream->Data()->Frames(), whole_.Frames());
    EXPECT_EQ(stream->Data()->Bytes(), kHead * 4u);
    audio::Sound sound(path_, stream->Data(), 2);
    const int length = whole_.Frames();
    const auto mixed = [&](int frames) {
        std::vector<std::int32_t> out(2 * static_cast<std::size_t>(frames));
        for (int done = 0; done < frames; done += 735)
            sound.MixInto(out.data() + 2 * done, std::min(735, frames - done), true);
        return std::vector<std::int16_t>(out.begin(), out.end());
    };
    const auto wholeFrom = [&](int frame, int frames) {
        return std::vector<std::int16_t>(whole_.samples.begin() + 2 * frame,
                                         whole_.samples.begin() + 2 * (frame + frames));
    };
    const int start = length - 12345;
    sound.SetPosition(start);
    sound.Start(true, false);
    std::vector<std::int16_t> expected = wholeFrom(start, length - start);
    const std::vector<std::int16_t> round = wholeFrom(0, length / 2);
    expected.insert(expected.end(), round.begin(), round.end());
    EXPECT_EQ(mixed(length - start + length / 2), expected);
    sound.SetPosition(777);  // back, behind what its feed holds
    EXPECT_EQ(mixed(20000), wholeFrom(777, 20000));
    sound.SetPosition(length - 5000);  // ahead, beyond it
    EXPECT_EQ(mixed(5000), wholeFrom(length - 5000, 5000));
    sound.Stop();
    sound.Start(false, true);  // once, from the start, to the end
    EXPECT_EQ(mixed(length), wholeFrom(0, length));
    EXPECT_EQ(mixed(100), std::vector<std::int16_t>(200, 0));
    EXPECT_FALSE(sound.IsPlaying());
}

// The game's own output: a run with the file as the stage music sounds exactly like a run with
// its whole decode, written out as a plain 44.1 kHz WAV, in its place.
TEST_P(AnyFormat, TheGameMixesItAsItsWholeDecode) {
    const auto runWith = [&](const std::vector<std::uint8_t>& music) {
        fixtures::TempDir game;
        std::filesystem::create_directories(game / "data/bgm");
        fixtures::WriteBytes((game / "data/bgm/stage.mp3").string(), music);
        fixtures::RunSim(game.path(), "1 enter\n2\n", 400, {"--audio", (game / "out.wav").string()});
        return fixtures::ReadBytes((game / "out.wav").string());
    };
    const std::string decoded = (dir_ / "decoded.wav").string();
    fixtures::WriteWav(decoded, 2, audio::kSampleRate, whole_.samples);
    const std::vector<std::uint8_t> heard = runWith(fixtures::ReadBytes(path_));
    ASSERT_GT(heard.size(), 400u * 735 * 4);
    EXPECT_TRUE(std::any_of(heard.begin() + 44, heard.end(), [](std::uint8_t b) { return b != 0; }));
    EXPECT_TRUE(heard == runWith(fixtures::ReadBytes(decoded)));
}

// A WAV's own frames at its own rate, before the kit changes the rate, as sox decodes them to
// s16 without dither and folds them to stereo. (An MP3's are held against mpg123's in
// ReferenceDecodeTest.)
class AnyWav : public AnyFormat {
protected:
    void ExpectSoxsFramesOf(const std::string& file) {
        const Format& format = GetParam();
        fixtures::Output("cd '" + dir_.path().string() + "' && sox -D -t wav '" + file +
                         "' -b 16 -e signed expected.wav " + format.stereo + " 2>/dev/null && echo made");
        const fixtures::WavSamples want = fixtures::ReadWav(dir_ / "expected.wav");
        ASSERT_EQ(want.channels, 2) << file;
        const auto source = audio::OpenSoundSource(audio::BytesOfFile((dir_ / file).string(), kMaxSoundFileBytes));
        ASSERT_NE(source, nullptr) << file;
        EXPECT_EQ(source->Rate(), want.rate) << file;
        const auto frames = static_cast<int>(want.samples.size() / 2);
        EXPECT_EQ(source->Frames(), frames) << file;
        std::vector<std::int16_t> got(want.samples.size() + 2);  // room for a frame too many
        ASSERT_EQ(source->Read(got.data(), frames + 1), frames) << file;
        int most = 0;
        std::size_t beyond = 0;
        for (std::size_t i = 0; i < want.samples.size(); ++i) {
            const int off = std::abs(got[i] - want.samples[i]);
            most = std::max(most, off);
            if (off > format.bound) ++beyond;
        }
        EXPECT_EQ(beyond, 0u) << file << ": " << beyond << " samples beyond " << format.bound << ", by up to " << most;
    }
};

TEST_P(AnyWav, ItsFramesAreSoxsDecodeOfThem) { ExpectSoxsFramesOf("sound"); }

// Cut short mid-block, and mid-sample: the frames that are there, as sox reads them too.
TEST_P(AnyWav, CutShortItKeepsTheFramesItHas) {
    std::vector<std::uint8_t> bytes = fixtures::ReadBytes(path_);
    bytes.resize(bytes.size() * 6 / 10 + 3);
    fixtures::WriteBytes((dir_ / "cut").string(), bytes);
    ExpectSoxsFramesOf("cut");
}

// A track longer than what is held whole plays in the game exactly as its whole decode, and
// the game's memory does not grow with its length.
TEST(LongTrack, PlaysInTheGameAsItsWholeDecodeInTheMemoryOfAShortOne) {
    fixtures::TempDir dir;
    const std::string in = "cd '" + dir.path().string() + "' && ";
    const auto makeMp3 = [&](const std::string& name, int seconds) {
        fixtures::Output(in + "sox -n -r 8000 -b 16 src.wav synth " + std::to_string(seconds) +
                         " sine 440 synth pinknoise mix gain -6 && lame --quiet -b 16 src.wav " + name);
        return fixtures::ReadBytes((dir / name).string());
    };
    const std::vector<std::uint8_t> longTrack = makeMp3("long.mp3", 2 * audio::kLongSoundFrames / audio::kSampleRate);
    const std::vector<std::uint8_t> shortTrack = makeMp3("short.mp3", 2);
    Pcm whole;
    ASSERT_TRUE(DecodeSoundFile((dir / "long.mp3").string(), &whole));
    fixtures::WriteWav((dir / "decoded.wav").string(), 2, audio::kSampleRate, whole.samples);
    struct Run {
        std::vector<std::uint8_t> heard;
        long long peakKb;
    };
    const auto runWith = [&](const std::vector<std::uint8_t>& music) {
        fixtures::TempDir game;
        std::filesystem::create_directories(game / "data/bgm");
        fixtures::WriteBytes((game / "data/bgm/stage.mp3").string(), music);
        const fixtures::SimRun run = fixtures::RunSim(game.path(), "1 enter\n2\n", 600,
                                                      {"--audio", (game / "out.wav").string()}, {.memory = true});
        return Run{fixtures::ReadBytes((game / "out.wav").string()),
                   run.peakResidentKb.empty() ? 0 : run.peakResidentKb.back()};
    };
    const Run heard = runWith(longTrack);
    EXPECT_TRUE(heard.heard == runWith(fixtures::ReadBytes((dir / "decoded.wav").string())).heard);
    // Held whole, the long track alone would take 17 MB.
    EXPECT_LT(heard.peakKb, runWith(shortTrack).peakKb + 4 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Files, AnyFormat, ::testing::ValuesIn(kFormats),
                         [](const auto& test) { return std::string(test.param.name); });

std::vector<Format> Wavs() {
    std::vector<Format> wavs;
    std::copy_if(std::begin(kFormats), std::end(kFormats), std::back_inserter(wavs),
                 [](const Format& format) { return format.stereo != nullptr; });
    return wavs;
}
INSTANTIATE_TEST_SUITE_P(Files, AnyWav, ::testing::ValuesIn(Wavs()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kit::test
