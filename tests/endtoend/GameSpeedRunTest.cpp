// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's speed through lorimell-sim: what the player hears lasts 100 / speed as long, at the
// music's own pitch, the music where it is at full speed, and full speed the mix of today.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"
#include "tests/support/WavFile.h"

namespace {

constexpr int kRate = 44100;
constexpr long long kFramesPerPass = 735;
constexpr double kPi = 3.14159265358979323846;

class GameSpeedRun : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::WriteGameData(dir_.path());
        // One apple, far from the girl, missed long after these runs end.
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", "a,420,32,600,0,0\r\n");
    }

    // The title music, which loops on the title all along these runs (a WAV stands in for it).
    void WriteTitleMusic(const std::vector<std::int16_t>& mono) {
        std::vector<std::int16_t> stereo;
        for (std::int16_t s : mono) stereo.insert(stereo.end(), {s, s});
        fixtures::WriteWav(dir_ / "data/bgm/title.mp3", 2, kRate, stereo);
    }

    // The runner's --audio for `passes` passes on the title, at `speed` (none: no settings file).
    fixtures::WavSamples Heard(std::optional<int> speed, long long passes) {
        const std::string wav = (out_ / "heard.wav").string();
        std::vector<std::string> args = {"--audio", wav};
        if (speed) {
            fixtures::WriteFile(out_ / "settings.txt", "speed " + std::to_string(*speed) + "\n");
            args.insert(args.end(), {"--settings", (out_ / "settings.txt").string()});
        }
        EXPECT_EQ(fixtures::RunSim(dir_.path(), "", passes, args).exitCode, 0);
        return fixtures::ReadWav(wav);
    }

    fixtures::TempDir dir_;
    fixtures::TempDir out_;
};

// A 440 Hz sine a second long: 440 whole periods, so that its loop has no seam.
std::vector<std::int16_t> Tone() {
    std::vector<std::int16_t> tone(kRate);
    for (int i = 0; i < kRate; ++i)
        tone[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(8000 * std::sin(2 * kPi * 440 * i / kRate)));
    return tone;
}

// The left channel's rises through zero over its last second: its frequency, counted by hand.
int RisesInLastSecond(const std::vector<std::int16_t>& stereo) {
    const std::size_t frames = stereo.size() / 2;
    int rises = 0;
    for (std::size_t f = frames - kRate; f < frames; ++f)
        rises += stereo[2 * (f - 1)] < 0 && stereo[2 * f] >= 0 ? 1 : 0;
    return rises;
}

struct Speed {
    const char* name;
    int percent;
    long long frames;  // for 300 passes: 300 x 735 x 100 / percent, worked out by hand
};

void PrintTo(const Speed& speed, std::ostream* out) { *out << speed.name; }

class HeardAtSpeed : public GameSpeedRun, public ::testing::WithParamInterface<Speed> {};

TEST_P(HeardAtSpeed, LastsLongerInProportionAtTheMusicsOwnPitch) {
    WriteTitleMusic(Tone());
    const fixtures::WavSamples heard = Heard(GetParam().percent, 300);
    ASSERT_EQ(heard.channels, 2);
    EXPECT_EQ(static_cast<long long>(heard.samples.size() / 2), GetParam().frames);
    // sox's own estimate from the left channel past the first second (it counts a stereo file's
    // crossings as one channel's); half the speed by resampling would read 220 Hz.
    const std::string stats =
        fixtures::Output("sox '" + (out_ / "heard.wav").string() + "' -n trim 1 remix 1 stat 2>&1");
    const std::size_t at = stats.find("Rough   frequency:");
    ASSERT_NE(at, std::string::npos) << stats;
    EXPECT_NEAR(std::stoi(stats.substr(at + 18)), 440, 4) << stats;
    EXPECT_NEAR(RisesInLastSecond(heard.samples), 440, 4);
    // No click: once the tone is heard, no sample stands further from the one before than twice
    // the sine's steepest step, 8000 x 2 pi x 440 / 44100 = 502 (a lost frame heard as silence
    // jumps by up to 8000).
    std::size_t first = 0;
    while (first < heard.samples.size() && heard.samples[first] == 0) first += 2;
    int steepest = 0;
    for (std::size_t i = first + 2; i < heard.samples.size(); i += 2)
        steepest = std::max(steepest, std::abs(heard.samples[i] - heard.samples[i - 2]));
    EXPECT_LE(steepest, 1004) << "a step of " << steepest;
}

INSTANTIATE_TEST_SUITE_P(Speeds, HeardAtSpeed,
                         ::testing::Values(Speed{"Full", 100, 220500}, Speed{"ThreeQuarters", 75, 294000},
                                           Speed{"FiftyFive", 55, 400909}, Speed{"Half", 50, 441000}),
                         fixtures::RowName());

TEST_F(GameSpeedRun, FullSpeedIsTheMixOfTodayToTheBit) {
    WriteTitleMusic(Tone());
    const fixtures::WavSamples today = Heard(std::nullopt, 120);
    ASSERT_EQ(today.samples.size(), static_cast<std::size_t>(120 * kFramesPerPass * 2));
    EXPECT_EQ(Heard(100, 120).samples, today.samples);
    // The fixture's own samples, from the pass the title starts its music.
    const std::vector<std::int16_t> tone = Tone();
    const auto first = std::find_if(today.samples.begin(), today.samples.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(first, today.samples.end());
    const std::size_t start = static_cast<std::size_t>(first - today.samples.begin()) / 2 - 1;
    for (std::size_t f = start; f < today.samples.size() / 2; ++f)
        ASSERT_EQ(today.samples[2 * f], tone[(f - start) % tone.size()]) << "frame " << f;
}

// White noise, ten seconds of it, so that any few milliseconds of it say where in it they are.
std::vector<std::int16_t> Noise() {
    std::vector<std::int16_t> noise(10 * kRate);
    std::uint32_t state = 12345;
    for (std::int16_t& s : noise) {
        state = state * 1664525u + 1013904223u;
        s = static_cast<std::int16_t>(static_cast<int>(state >> 16) / 4 - 8192);
    }
    return noise;
}

// Where in the noise the left channel of `heard` stands at its end: each of a few short windows
// near the end is found in the noise (searched within `span` of `around`), and carried on to the
// end at the speed's pace; the median of them, or -1 when a window matches nothing well.
long long PositionAtEnd(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& noise, double speed,
                        long long around, long long span) {
    constexpr int kWindow = 256;
    const auto n = static_cast<long long>(noise.size());
    const auto end = static_cast<long long>(heard.size() / 2);
    std::vector<long long> found;
    for (int w = 0; w < 16; ++w) {
        const long long from = end - kWindow - w * 301;
        const long long carried = std::llround(static_cast<double>(end - from) * speed);
        double bestScore = 0;
        long long best = -1;
        for (long long d = -span; d <= span; ++d) {
            const long long at = ((around - carried + d) % n + n) % n;
            double dot = 0, heardEnergy = 0, noiseEnergy = 0;
            for (int i = 0; i < kWindow; ++i) {
                const double a = heard[static_cast<std::size_t>(2 * (from + i))];
                const double b = noise[static_cast<std::size_t>((at + i) % n)];
                dot += a * b;
                heardEnergy += a * a;
                noiseEnergy += b * b;
            }
            const double score = dot / std::sqrt(heardEnergy * noiseEnergy + 1);
            if (score > bestScore) {
                bestScore = score;
                best = (at + carried) % n;
            }
        }
        // A window across one of the stretch's joins matches neither side well: it is left out.
        if (bestScore > 0.9) found.push_back(best);
    }
    if (found.size() < 4) return -1;
    std::sort(found.begin(), found.end());
    return found[found.size() / 2];
}

// A whole course's passes: the music is where full speed has it, within a pass.
TEST_F(GameSpeedRun, TheMusicIsWhereFullSpeedHasItAfterAWholeCourse) {
    constexpr long long kCoursePasses = 9380;
    const std::vector<std::int16_t> noise = Noise();
    WriteTitleMusic(noise);
    const fixtures::WavSamples full = Heard(100, kCoursePasses);
    const auto n = static_cast<long long>(noise.size());
    const long long atFull = PositionAtEnd(full.samples, noise, 1.0, n / 2, n / 2);
    ASSERT_GE(atFull, 0);
    for (const int percent : {75, 50}) {
        const fixtures::WavSamples heard = Heard(percent, kCoursePasses);
        ASSERT_EQ(static_cast<long long>(heard.samples.size() / 2), kCoursePasses * kFramesPerPass * 100 / percent);
        const long long at = PositionAtEnd(heard.samples, noise, percent / 100.0, atFull, 20000);
        ASSERT_GE(at, 0) << percent << " %: the noise is not found where it should be";
        long long behind = (atFull - at + n) % n;
        if (behind > n / 2) behind -= n;
        RecordProperty("behind_at_" + std::to_string(percent), std::to_string(behind));
        std::printf("at %d %%: the music stands %lld frames behind full speed's\n", percent, behind);
        EXPECT_LE(std::abs(behind), kFramesPerPass) << percent << " %";
    }
}

}  // namespace
