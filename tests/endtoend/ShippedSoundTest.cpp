// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The shipped game's sound as lorimell-sim mixes it, against mpg123's decode of the shipped files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"
#include "tests/support/WavFile.h"

namespace {

constexpr long long kPassFrames = 735;  // 44100 / 60, mixed by each pass

// A pass reads its keys, runs the scene's Update and GetNext, then mixes its 735 frames: a sound
// started anywhere in pass p is first heard at frame (p - 1) * 735 of the run. A sound started
// before the first pass (the title's, in SeqStart's constructor) is heard from frame 0.
constexpr long long MixOfPass(long long pass) { return (pass - 1) * kPassFrames; }

// One sound in the run: heard from the run's frame `from`, starting at frame `skip` of its
// decode, at `volume`, until the run's frame `until` where it is stopped (-1: to the end of the
// decode, or of the run for music, which these runs are too short to loop).
struct Voice {
    std::string file;  // under data/
    long long from = 0;
    long long skip = 0;
    int volume = 255;
    long long until = -1;
};

struct Stretch {
    std::string name;
    std::string script;
    long long passes = 0;
    std::string startFrame;  // StartFrame.txt in the game folder; none when empty
    std::vector<Voice> voices;
};

constexpr long long kTitleSkip = 213884;  // where SeqStart sets the title music to begin
constexpr long long kEnterPass = 60;      // a second of the title before Enter
// StartFrame 9370 and Enter in pass 1: SeqPlay's first Update is pass 2, at frame 9370, so
// frame 9380 (stop the stage music, the clear jingle) is pass 12, and 9680 (the ending music)
// pass 312. The course's last apple falls from frame 8920, so from 9370 on nothing is caught
// or missed (the test holds the run to its expected sounds).
constexpr long long kClearPass = 12;
constexpr long long kEndingPass = 312;

const Stretch kStretches[] = {
    // Three seconds of the title, untouched.
    {"title", "", 180, "", {{"bgm/title.mp3", 0, kTitleSkip}}},
    // Enter held from pass 60: that pass's GetNext stops the title and starts the decision
    // sound, and SeqPlay's constructor starts the stage music, all in pass 60's mix.
    {"stage",
     std::to_string(kEnterPass) + " enter\n" + std::to_string(kEnterPass + 1) + "\n",
     kEnterPass + 180,
     "",
     {{"bgm/title.mp3", 0, kTitleSkip, 255, MixOfPass(kEnterPass)},
      {"bgm/stage.mp3", MixOfPass(kEnterPass)},
      {"sound/decision.mp3", MixOfPass(kEnterPass), 0, 150}}},
    // From Enter to three seconds into the ending music; the title is stopped before it is heard.
    {"ending",
     "1 enter\n2\n",
     kEndingPass + 180,
     "9370",
     {{"bgm/title.mp3", 0, kTitleSkip, 255, 0},
      {"bgm/stage.mp3", 0, 0, 255, MixOfPass(kClearPass)},
      {"sound/decision.mp3", 0, 0, 150},
      {"sound/clear.mp3", MixOfPass(kClearPass)},
      {"bgm/ending.mp3", MixOfPass(kEndingPass), 0, 170}}},
};

// mpg123's decode of a shipped file, interleaved stereo at the mixer's rate.
std::vector<std::int16_t> Reference(const std::string& file, const fixtures::TempDir& scratch) {
    const std::filesystem::path out = scratch / (std::filesystem::path(file).stem().string() + ".wav");
    const fixtures::Printed decoded =
        fixtures::RunCommand("mpg123 -q -w '" + out.string() + "' '" + LORIMELL_DATA_DIR + "/" + file + "' 2>&1");
    EXPECT_EQ(decoded.exitCode, 0) << file << ": " << decoded.text;
    const fixtures::WavSamples wav = fixtures::ReadWav(out);
    EXPECT_EQ(wav.channels, 2) << file;
    EXPECT_EQ(wav.rate, 44100) << file;
    EXPECT_FALSE(wav.samples.empty()) << file;
    return wav.samples;
}

// Named in test listings by its name alone.
void PrintTo(const Stretch& s, std::ostream* out) { *out << s.name; }

class ShippedSound : public testing::TestWithParam<Stretch> {};

TEST_P(ShippedSound, IsTheReferenceDecodesMixedAsTheGamePlaysThem) {
    const Stretch& stretch = GetParam();
    fixtures::TempDir game;
    fixtures::TempDir scratch;
    std::filesystem::copy(LORIMELL_DATA_DIR, game / "data", std::filesystem::copy_options::recursive);
    if (!stretch.startFrame.empty()) fixtures::WriteFile(game / "StartFrame.txt", stretch.startFrame);
    const fixtures::SimRun run =
        fixtures::RunSim(game.path(), stretch.script, stretch.passes, {"--audio", (scratch / "run.wav").string()});
    ASSERT_EQ(run.exitCode, 0);

    // Every sound the run starts is one of the voices expected, so no apple was caught or missed.
    std::set<std::string> expected;
    for (const Voice& voice : stretch.voices) expected.insert("data/" + voice.file);
    for (const std::string& line : run.trace) {
        const std::size_t at = line.find(" start ");
        if (at == std::string::npos) continue;
        const std::string file = line.substr(at + 7, line.find(' ', at + 7) - at - 7);
        EXPECT_TRUE(expected.contains(file)) << "the run also plays " << file << ": " << line;
    }

    const fixtures::WavSamples heard = fixtures::ReadWav(scratch / "run.wav");
    ASSERT_EQ(heard.channels, 2);
    ASSERT_EQ(heard.rate, 44100);
    ASSERT_EQ(heard.samples.size(), static_cast<std::size_t>(2 * stretch.passes * kPassFrames));

    std::map<std::string, std::vector<std::int16_t>> decodes;
    for (const Voice& voice : stretch.voices)
        if (!decodes.contains(voice.file)) decodes[voice.file] = Reference(voice.file, scratch);

    // Each voice scaled by (v/255)^2.5 in double precision, summed, rounded once and clamped.
    // The kit rounds each scaled voice on its own, so the two may part by one step for every
    // voice sounding; one at full level the kit passes on untouched, so it is allowed none.
    std::size_t differing = 0;
    std::size_t beyond = 0;
    int most = 0;
    std::string firstBeyond;
    for (std::size_t i = 0; i < heard.samples.size(); ++i) {
        const auto frame = static_cast<long long>(i / 2);
        double sum = 0;
        int rounded = 0;
        for (const Voice& voice : stretch.voices) {
            const std::vector<std::int16_t>& decode = decodes[voice.file];
            const long long at = voice.skip + frame - voice.from;
            if (frame < voice.from || (voice.until >= 0 && frame >= voice.until)) continue;
            if (2 * at >= static_cast<long long>(decode.size())) continue;
            const double factor = std::pow(voice.volume / 255.0, 2.5);
            sum += decode[static_cast<std::size_t>(2 * at) + i % 2] * factor;
            if (voice.volume != 255) ++rounded;
        }
        const long want = std::clamp(std::lround(sum), -32768L, 32767L);
        const int off = static_cast<int>(std::abs(heard.samples[i] - want));
        if (off > 0) ++differing;
        most = std::max(most, off);
        if (off > rounded && beyond++ == 0)
            firstBeyond = "frame " + std::to_string(frame) + (i % 2 ? " right" : " left") + ": heard " +
                          std::to_string(heard.samples[i]) + ", reference " + std::to_string(want);
    }
    std::printf("%s: %zu of %zu samples differ from the reference, by at most %d\n", stretch.name.c_str(), differing,
                heard.samples.size(), most);
    EXPECT_EQ(beyond, 0u) << beyond << " samples beyond rounding, by up to " << most << "; the first at "
                          << firstBeyond;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSound, testing::ValuesIn(kStretches), fixtures::RowName());

}  // namespace
