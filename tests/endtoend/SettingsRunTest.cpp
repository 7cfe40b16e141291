// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings screen and file through lorimell-sim: the volumes in the mix, the screen over the
// dimmed game while no game pass runs, keys bound and restored, damaged files read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"

namespace {

constexpr int kFramesPerPass = 735;
constexpr std::uint32_t kFacingLeft = 0xFF8000;
constexpr std::uint32_t kFacingRight = 0x00FF80;

class SettingsRun : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::WriteGameData(dir_.path());
        // One apple, far from the girl, missed long after these runs end.
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", "a,420,32,600,0,0\r\n");
    }

    // The run's --audio samples (interleaved stereo), read past the 44-byte header.
    std::vector<std::int16_t> Audio(const std::string& script, long long passes,
                                    const std::optional<std::string>& settings) {
        std::vector<std::string> args = {"--audio", (out_ / "audio.wav").string()};
        if (settings) {
            fixtures::WriteFile(out_ / "settings.txt", *settings);
            args.insert(args.end(), {"--settings", (out_ / "settings.txt").string()});
        }
        EXPECT_EQ(fixtures::RunSim(dir_.path(), script, passes, args).exitCode, 0);
        const std::vector<std::uint8_t> bytes = fixtures::ReadBytes(out_ / "audio.wav");
        std::vector<std::int16_t> samples;
        for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
            samples.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)));
        return samples;
    }

    std::vector<std::uint32_t> Shot(const std::string& name) {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels = fixtures::ReadPng(out_ / name, &width, &height);
        EXPECT_EQ(width * height, 640 * 480) << name;
        for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }

    // The girl's left edge in a frame, from her solid-coloured fixture pictures; -1 when absent.
    int GirlX(const std::string& name) {
        const std::vector<std::uint32_t> pixels = Shot(name);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (pixels[i] == kFacingLeft || pixels[i] == kFacingRight) return static_cast<int>(i % 640);
        return -1;
    }

    std::string ShotArg(long long pass, const std::string& name) {
        return std::to_string(pass) + ":" + (out_ / name).string();
    }

    fixtures::TempDir dir_;
    fixtures::TempDir out_;
};

// The title music loops all along; the locked "EXTRA START" chosen plays the cancel sound over it.
constexpr const char* kMusicAndEffect = "10 tap down\n20 tap enter\n";
constexpr long long kMixPasses = 90;

std::vector<std::int16_t> Minus(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] = static_cast<std::int16_t>(a[i] - b[i]);
    return a;
}

bool Silent(const std::vector<std::int16_t>& samples) {
    return std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; });
}

TEST_F(SettingsRun, VolumesScaleMusicAndEffectsApartAndFullVolumeIsTheMixOfToday) {
    const std::vector<std::int16_t> today = Audio(kMusicAndEffect, kMixPasses, std::nullopt);
    ASSERT_EQ(today.size(), static_cast<std::size_t>(kMixPasses * kFramesPerPass * 2));
    EXPECT_EQ(Audio(kMusicAndEffect, kMixPasses, "music 100\neffects 100\n"), today);
    const std::vector<std::int16_t> music = Audio(kMusicAndEffect, kMixPasses, "effects 0\n");
    const std::vector<std::int16_t> effects = Audio(kMusicAndEffect, kMixPasses, "music 0\n");
    ASSERT_FALSE(Silent(music));
    ASSERT_FALSE(Silent(effects));
    EXPECT_TRUE(Silent(std::vector<std::int16_t>(effects.begin(), effects.begin() + 19 * kFramesPerPass * 2)))
        << "no effect before the cancel sound";
    EXPECT_EQ(Minus(today, music), effects) << "the mix is the music's and the effects' sum";
    EXPECT_TRUE(Silent(Audio(kMusicAndEffect, kMixPasses, "music 0\neffects 0\n")));

    // At 50 % one part is a quarter in amplitude, (50/100)^2, and the other stays to the bit.
    struct Half {
        const char* settings;
        const char* alone;  // the scaled part on its own
        const std::vector<std::int16_t>& full;
        const std::vector<std::int16_t>& other;
    };
    const Half halves[] = {{"music 50\n", "music 50\neffects 0\n", music, effects},
                           {"effects 50\n", "music 0\neffects 50\n", effects, music}};
    for (const Half& half : halves) {
        const std::vector<std::int16_t> mixed = Audio(kMusicAndEffect, kMixPasses, std::string(half.settings));
        const std::vector<std::int16_t> alone = Audio(kMusicAndEffect, kMixPasses, std::string(half.alone));
        EXPECT_EQ(Minus(mixed, half.other), alone) << half.settings << "the other part is untouched";
        ASSERT_EQ(alone.size(), half.full.size());
        int off = 0;
        for (std::size_t i = 0; i < alone.size(); ++i) off += std::abs(alone[i] - half.full[i] / 4) > 1 ? 1 : 0;
        EXPECT_EQ(off, 0) << half.settings << "a quarter of the full part";
        EXPECT_FALSE(Silent(alone)) << half.settings;
    }
}

// The title music alone (every sample of its fixture is 1000) at each music volume, as sox reads
// the runner's WAV: its lowest and highest sample are 1000 x (percent / 100)^2.
TEST_F(SettingsRun, TheMusicLevelIsTheOneSoxReads) {
    const struct {
        const char* settings;
        int level;
    } rows[] = {{"effects 0\n", 1000},
                {"music 80\neffects 0\n", 640},  // 1000 x 0.64
                {"music 50\neffects 0\n", 250},
                {"music 10\neffects 0\n", 10}};
    for (const auto& row : rows) {
        Audio("", 30, std::string(row.settings));
        const std::string stats = fixtures::Output("sox '" + (out_ / "audio.wav").string() + "' -n stats 2>&1");
        for (const char* field : {"Min level", "Max level"}) {
            const std::size_t at = stats.find(field);
            ASSERT_NE(at, std::string::npos) << stats;
            const double level = std::stod(stats.substr(at + std::strlen(field))) * 32768.0;
            EXPECT_NEAR(level, row.level, 1.0) << row.settings << field;
        }
    }
}

TEST_F(SettingsRun, TheScreenIsDrawnOverTheDimmedGame) {
    const fixtures::SimRun run = fixtures::RunSim(
        dir_.path(), "10 tap f1\n", 12, {"--shot", ShotArg(9, "game.png"), "--shot", ShotArg(11, "screen.png")});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(fixtures::TraceAt(run, 10, "settings"), std::vector<std::string>{"settings open"});
    const std::vector<std::uint32_t> game = Shot("game.png");
    const std::vector<std::uint32_t> screen = Shot("screen.png");
    // Beside the panel the game shows through at 3/8 of its brightness.
    for (const std::size_t i :
         {std::size_t{10 * 640 + 10}, std::size_t{470 * 640 + 630}, std::size_t{240 * 640 + 20}}) {
        for (const int shift : {0, 8, 16}) {
            const int was = static_cast<int>((game[i] >> shift) & 0xFF);
            const int now = static_cast<int>((screen[i] >> shift) & 0xFF);
            EXPECT_NEAR(now, was * 3 / 8, 1) << i;
        }
    }
    // The panel, with the rows in the title menu's cyan.
    const long cyan = std::count(screen.begin() + 100 * 640, screen.begin() + 400 * 640, 0x00FFFFu);
    EXPECT_GT(cyan, 2000);
}

// The same game with the screen open for ten passes: every trace line and every sample of
// the game comes ten passes later, and the screen's passes are silent.
TEST_F(SettingsRun, NoGamePassRunsWhileTheScreenIsOpen) {
    constexpr long long kOpenPasses = 10;
    const auto run = [&](const std::string& script, long long passes) {
        const fixtures::SimRun sim =
            fixtures::RunSim(dir_.path(), script, passes, {"--audio", (out_ / "audio.wav").string()});
        EXPECT_EQ(sim.exitCode, 0);
        const std::vector<std::uint8_t> bytes = fixtures::ReadBytes(out_ / "audio.wav");
        return std::make_pair(sim.trace, std::vector<std::uint8_t>(bytes.begin() + 44, bytes.end()));
    };
    const auto [trace, audio] = run("30 tap enter\n", 120);
    const auto [pausedTrace, pausedAudio] = run("10 tap f1\n15 tap down\n20 tap f1\n40 tap enter\n", 120 + kOpenPasses);
    ASSERT_GT(fixtures::CountTrace({0, trace, {}, {}}, "start data/bgm/stage.mp3"), 0);

    std::vector<std::string> shifted;
    for (const std::string& line : pausedTrace) {
        std::istringstream fields(line);
        long long pass = 0;
        fields >> pass;
        std::string rest;
        std::getline(fields, rest);
        if (rest == " settings open" || rest == " settings closed") continue;
        EXPECT_FALSE(pass >= 10 && pass < 20) << line;
        shifted.push_back(std::to_string(pass >= 20 ? pass - kOpenPasses : pass) + rest);
    }
    EXPECT_EQ(shifted, trace);

    // Passes 1 to 9 as before, 10 to 19 the screen's, then the game's from its pass 10 on.
    const std::size_t passBytes = kFramesPerPass * 4;
    ASSERT_EQ(pausedAudio.size(), audio.size() + kOpenPasses * passBytes);
    EXPECT_TRUE(std::equal(audio.begin(), audio.begin() + 9 * passBytes, pausedAudio.begin()));
    EXPECT_TRUE(std::all_of(pausedAudio.begin() + 9 * passBytes, pausedAudio.begin() + 19 * passBytes,
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(audio.begin() + 9 * passBytes, audio.end(), pausedAudio.begin() + 19 * passBytes));
}

TEST_F(SettingsRun, ABoundKeyWalksTheOldOneNoLongerAndRestoreDefaultsBringsItBack) {
    fixtures::WriteFile(out_ / "settings.txt", "");
    const std::string script =
        "5 tap enter\n"                                                     // the stage
        "10 tap f1\n11 tap down\n13 tap down\n15 tap down\n16 tap enter\n"  // "Keys"
        "18 tap enter\n20 tap a\n22 tap f1\n"                               // "Left" takes A
        "30 a\n60\n"                                                        // A walks left
        "70 left\n100\n"                                                    // Left does nothing
        "110 tap f1\n111 tap down\n113 tap down\n115 tap down\n117 tap down\n119 tap down\n120 tap enter\n"  // "Restore
                                                                                                             // defaults"
        "122 tap f1\n130 left\n160\n";  // Left walks again
    std::vector<std::string> args = {"--settings", (out_ / "settings.txt").string()};
    for (const long long pass : {29, 60, 69, 100, 129, 160})
        args.insert(args.end(), {"--shot", ShotArg(pass, std::to_string(pass) + ".png")});
    ASSERT_EQ(fixtures::RunSim(dir_.path(), script, 161, args).exitCode, 0);
    ASSERT_GT(GirlX("29.png"), 0);
    EXPECT_LT(GirlX("60.png"), GirlX("29.png") - 40) << "A walks left";
    EXPECT_EQ(GirlX("100.png"), GirlX("69.png")) << "Left no longer walks";
    EXPECT_LT(GirlX("160.png"), GirlX("129.png") - 40) << "Left walks again";
    const std::string written = fixtures::ReadFile(out_ / "settings.txt");
    EXPECT_NE(written.find("\nleft Left, Keypad 4\n"), std::string::npos) << written;
}

// A damaged settings file: its good lines are kept, the game plays, and the screen writes the
// file whole again (here after turning the music down a step) with what it understood.
struct DamagedFile {
    const char* name;
    std::string content;
    std::string written;  // the lines after the file's comment
};

void PrintTo(const DamagedFile& c, std::ostream* out) { *out << c.name; }

constexpr char kBinary[] = "\x01\xff\xfe music\n\0\0 7\nmusic 30\n";
const std::string kDefaultKeys =
    "left Left, Keypad 4\nright Right, Keypad 6\nup Up\ndown Down\nok Return, Keypad Enter\n";

class DamagedSettingsFile : public SettingsRun, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettingsFile, KeepsTheOtherLinesAndTheGamePlays) {
    fixtures::WriteFile(out_ / "settings.txt", GetParam().content);
    const fixtures::SimRun run = fixtures::RunSim(dir_.path(), "5 tap f1\n7 tap left\n9 tap f1\n20 tap enter\n", 40,
                                                  {"--settings", (out_ / "settings.txt").string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(fixtures::CountTrace(run, "start data/bgm/stage.mp3"), 1) << "the game went on to its stage";
    std::string written = fixtures::ReadFile(out_ / "settings.txt");
    written = written.substr(written.find('\n') + 1);
    EXPECT_EQ(written, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedSettingsFile,
    ::testing::Values(
        DamagedFile{"Empty", "", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"Words", "music 80\nthis is not a setting\neffects 60\n",
                    "music 70\neffects 60\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"AbsurdVolume", "music 250\neffects 40\n", "music 90\neffects 40\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"NotAStep", "music 55\neffects -10\nright A\n",
                    "music 90\neffects 100\nspeed 100\nleft Left, Keypad 4\nright A\nup Up\ndown Down\nok Return, "
                    "Keypad Enter\n"},
        DamagedFile{"NoValue", "music\neffects 30\n", "music 90\neffects 30\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"UnknownKey", "left Left, Banana\nright D\n",
                    "music 90\neffects 100\nspeed 100\nleft Left, Keypad 4\nright D\nup Up\ndown Down\nok Return, "
                    "Keypad Enter\n"},
        DamagedFile{"UnbindableKeys", "ok Escape\nup F1\ndown F11\nright W\n",
                    "music 90\neffects 100\nspeed 100\nleft Left, Keypad 4\nright W\nup Up\ndown Down\nok Return, "
                    "Keypad Enter\n"},
        DamagedFile{"Binary", std::string(kBinary, sizeof kBinary - 1),
                    "music 20\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"WindowLinesAndCrLf", "fullscreen 1\r\nwidth 640\r\nmusic 40\r\n",
                    "music 30\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"LongLine", "music 10\neffects " + std::string(3000, '9') + "\n",
                    "music 0\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"LargerThanAnyFileTheGameWrites", "music 10\n" + std::string(5000, '#') + "\n",
                    "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        // The game's speed: 50 to 100 in steps of 5, anything else keeps full speed.
        DamagedFile{"SpeedKept", "speed 55\n", "music 90\neffects 100\nspeed 55\n" + kDefaultKeys},
        DamagedFile{"SpeedSlowest", "speed 50\n", "music 90\neffects 100\nspeed 50\n" + kDefaultKeys},
        DamagedFile{"SpeedTooSlow", "speed 45\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedZero", "speed 0\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedNegative", "speed -50\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedTooFast", "speed 105\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedNotAStep", "speed 77\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedWithAPercentSign", "speed 75%\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedAWord", "speed slow\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedTwoNumbers", "speed 60 70\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedNoValue", "speed\neffects 30\n", "music 90\neffects 30\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedHuge", "speed 99999999999999999999\n", "music 90\neffects 100\nspeed 100\n" + kDefaultKeys},
        DamagedFile{"SpeedLastLineWins", "speed 60\nspeed 80\n", "music 90\neffects 100\nspeed 80\n" + kDefaultKeys},
        DamagedFile{"SpeedBadLineKeepsTheGoodOne", "speed 60\nspeed 61\n",
                    "music 90\neffects 100\nspeed 60\n" + kDefaultKeys}),
    fixtures::RowName());

}  // namespace
