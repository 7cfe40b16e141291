// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Every kind of sound file decoded as decoders no one here wrote decode it: mpg123 for MP3,
// sox for WAV and for the change of rate (reference-sounds.sh makes both), by the kit and in
// the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/SoundDecode.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/SimRun.h"
#include "tests/support/WavFile.h"

namespace kit::test {
namespace {

struct Reference {
    std::string name;
    std::string file;
    int rate = 0;
    int channels = 0;
    int bound = 0;  // in steps of s16: see reference-sounds.sh
};

// The table and its files, made once for the whole suite.
class ReferenceSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fixtures::TempDir;
        const fixtures::Printed made = fixtures::RunCommand(std::string("'") + LORIMELL_REFERENCE_SOUNDS + "' '" +
                                                            dir_->path().string() + "' 2>&1");
        ASSERT_EQ(made.exitCode, 0) << made.text;
        std::ifstream table(dir_->path() / "table.txt");
        for (Reference row; table >> row.name >> row.file >> row.rate >> row.channels >> row.bound;)
            table_.push_back(row);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
        table_.clear();
    }
    void SetUp() override { ASSERT_GE(table_.size(), 20u) << "the table was not made whole"; }

    static std::filesystem::path Path(const std::string& file) { return dir_->path() / file; }
    static std::vector<std::int16_t> ReferenceOf(const Reference& row) {
        const fixtures::WavSamples wav = fixtures::ReadWav(Path(row.name + ".ref.wav"));
        EXPECT_EQ(wav.channels, 2) << row.name;
        EXPECT_EQ(wav.rate, 44100) << row.name;
        return wav.samples;
    }

    // The game with the file as its stage music: Enter in the first pass starts the stage, and
    // with no title music or decision sound in the folder, the stage music's first frame is the
    // first frame the run writes.
    static std::vector<std::int16_t> HeardInTheGame(const Reference& row, std::size_t samples) {
        fixtures::TempDir game;
        std::filesystem::create_directories(game / "data/bgm");
        std::filesystem::copy_file(Path(row.file), game / "data/bgm/stage.mp3");
        const auto passes = static_cast<long long>(samples / 2 / 735 + 2);
        const fixtures::SimRun run =
            fixtures::RunSim(game.path(), "1 enter\n2\n", passes, {"--audio", (game / "out.wav").string()});
        EXPECT_EQ(run.exitCode, 0) << row.name;
        return fixtures::ReadWav(game / "out.wav").samples;
    }

    static fixtures::TempDir* dir_;
    static std::vector<Reference> table_;
};

fixtures::TempDir* ReferenceSounds::dir_ = nullptr;
std::vector<Reference> ReferenceSounds::table_;

// How far `got` stands from `want` over want's length: the largest difference, and how many
// samples differ beyond `bound`.
struct Distance {
    int most = 0;
    std::size_t beyond = 0;
};
Distance Compare(const std::vector<std::int16_t>& got, const std::vector<std::int16_t>& want, int bound) {
    Distance d;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const int off = i < got.size() ? std::abs(got[i] - want[i]) : 65536;
        d.most = std::max(d.most, off);
        if (off > bound) ++d.beyond;
    }
    return d;
}

TEST_F(ReferenceSounds, TheKitDecodesEachAsTheReferenceDecoderDoes) {
    for (const Reference& row : table_) {
        Pcm pcm;
        ASSERT_TRUE(DecodeSoundFile(Path(row.file).string(), &pcm)) << row.name;
        const std::vector<std::int16_t> want = ReferenceOf(row);
        // At 44100 Hz both have every frame; across a change of rate the two resamplers may
        // round the length apart by a frame.
        if (row.rate == 44100) {
            EXPECT_EQ(pcm.samples.size(), want.size()) << row.name;
        }
        EXPECT_LE(std::abs(static_cast<long>(pcm.samples.size()) - static_cast<long>(want.size())), 2) << row.name;
        const std::size_t common = std::min(pcm.samples.size(), want.size());
        const Distance d =
            Compare(pcm.samples, std::vector<std::int16_t>(want.begin(), want.begin() + common), row.bound);
        EXPECT_EQ(d.beyond, 0u) << row.name << ": " << d.beyond << " samples beyond " << row.bound << ", by up to "
                                << d.most;
    }
}

TEST_F(ReferenceSounds, TheGamePlaysEachAsTheReferenceDecoderHearsIt) {
    for (const Reference& row : table_) {
        std::vector<std::int16_t> want = ReferenceOf(row);
        // The last frames are where the two resamplers' lengths may part.
        if (row.rate != 44100) want.resize(want.size() - 4);
        const Distance d = Compare(HeardInTheGame(row, want.size()), want, row.bound);
        EXPECT_EQ(d.beyond, 0u) << row.name << ": " << d.beyond << " samples beyond " << row.bound << ", by up to "
                                << d.most;
    }
}

// A hand count, needing no decoder at all: a second of 440 Hz crosses zero 880 times, and of
// 660 Hz 1320 times. Played an octave low, or with its sides swapped or merged, a file shows
// other counts. The middle second, away from the fades and the encoder's delay.
TEST_F(ReferenceSounds, AStereoFileKeepsItsTwoSidesAndTheirPitch) {
    int stereo = 0;
    for (const Reference& row : table_) {
        if (row.channels != 2) continue;
        ++stereo;
        const std::vector<std::int16_t> heard = HeardInTheGame(row, 2 * 88200);
        ASSERT_GE(heard.size(), 2u * 88200) << row.name;
        for (const std::size_t side : {0u, 1u}) {
            int crossings = 0;
            for (std::size_t i = 2 * 22050 + side; i < 2 * 66150; i += 2)
                if ((heard[i - 2] < 0) != (heard[i] < 0)) ++crossings;
            EXPECT_NEAR(crossings, side == 0 ? 880 : 1320, 2) << row.name << (side == 0 ? " left" : " right");
        }
    }
    EXPECT_GE(stereo, 10);
}

}  // namespace
}  // namespace kit::test
