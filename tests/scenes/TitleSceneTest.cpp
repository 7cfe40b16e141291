// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The frame loop and the title menu, played through lorimell-sim.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/SimRun.h"
#include "tests/support/WavFile.h"

namespace {

using fixtures::RunSim;
using fixtures::TraceAt;

class TitleScene : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::WriteGameData(dir_.path());
        // Long enough that the title's start position lies inside the track.
        fixtures::WriteWav(dir_ / "data/bgm/title.mp3", 2, 44100, fixtures::Constant(250000, 1000));
    }
    std::string Marker() const { return (dir_ / "UnlockExtraMode.txt").string(); }
    fixtures::TempDir dir_;
};

TEST_F(TitleScene, EscapeBeforeTheFirstFrameEndsAtOnceAfterTheMusicStarted) {
    const auto run = RunSim(dir_.path(), "1 escape\n", 100);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(TraceAt(run, 0), (std::vector<std::string>{
                                   "volume data/sound/decision.mp3 150", "volume data/sound/cancel.mp3 150",
                                   "position data/bgm/title.mp3 213884", "start data/bgm/title.mp3 3 0", "exit 0"}));
}

TEST_F(TitleScene, ExitDrawsOneMoreFrame) {
    // Down, Down (released between), Enter on "EXIT" in pass 5: passes 5 and 6 are presented.
    const auto run = RunSim(dir_.path(), "1 down\n2\n3 down\n4\n5 enter\n", 100);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), "6 exit 0");
}

TEST_F(TitleScene, HeldDownMovesOnceAndEnterActsAsALevel) {
    // Down held for 20 frames stops on the locked "EXTRA START": every frame of Enter cancels.
    const auto run = RunSim(dir_.path(), "1 down\n21 enter\n", 24);
    for (long long pass = 21; pass <= 24; ++pass)
        EXPECT_EQ(TraceAt(run, pass, "start"), (std::vector<std::string>{"start data/sound/cancel.mp3 1 1"})) << pass;
    EXPECT_TRUE(TraceAt(run, 24, "stop").empty());  // the title music goes on
}

// The keypad's Enter chooses as Enter does, the keypad's 4 and 6 walking beside the arrows.
TEST_F(TitleScene, TheKeypadsEnterChoosesToo) {
    const auto run = RunSim(dir_.path(), "3 kpenter\n4\n", 5);
    EXPECT_EQ(TraceAt(run, 3, "title.mp3"), (std::vector<std::string>{"stop data/bgm/title.mp3"}));
    EXPECT_EQ(TraceAt(run, 3, "decision"), (std::vector<std::string>{"start data/sound/decision.mp3 1 1"}));
}

// A key pressed and released between two passes ("tap") counts in the next pass, once.
TEST_F(TitleScene, TappedKeysAreNeverLost) {
    auto run = RunSim(dir_.path(), "3 tap enter\n", 5);
    EXPECT_EQ(TraceAt(run, 3, "title.mp3"), (std::vector<std::string>{"stop data/bgm/title.mp3"}));
    EXPECT_EQ(TraceAt(run, 3, "decision"), (std::vector<std::string>{"start data/sound/decision.mp3 1 1"}));

    run = RunSim(dir_.path(), "3 tap escape\n", 100);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), "2 exit 0");

    // Each tap of Down moves the arrow once: two taps reach "EXIT".
    run = RunSim(dir_.path(), "2 tap down\n4 tap down\n6 tap enter\n", 100);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), "7 exit 0");
}

TEST_F(TitleScene, UpAndDownTogetherCancelOutAndUpStopsAtTheTop) {
    const auto run = RunSim(dir_.path(), "1 up down\n2 up\n3 enter\n", 3);
    EXPECT_EQ(TraceAt(run, 3, "title.mp3"), (std::vector<std::string>{"stop data/bgm/title.mp3"}));
    EXPECT_EQ(TraceAt(run, 3, "decision"), (std::vector<std::string>{"start data/sound/decision.mp3 1 1"}));
}

TEST_F(TitleScene, MarkerUnlocksExtraStartButADirectoryDoesNot) {
    fixtures::WriteFile(Marker(), "");
    auto run = RunSim(dir_.path(), "1 down\n2 enter\n", 2);
    EXPECT_EQ(TraceAt(run, 2, "decision"), (std::vector<std::string>{"start data/sound/decision.mp3 1 1"}));

    std::filesystem::remove(Marker());
    std::filesystem::create_directory(Marker());
    run = RunSim(dir_.path(), "1 down\n2 enter\n", 2);
    EXPECT_EQ(TraceAt(run, 2, "start"), (std::vector<std::string>{"start data/sound/cancel.mp3 1 1"}));
}

TEST_F(TitleScene, ClosingTheWindowEndsNormally) {
    const auto run = RunSim(dir_.path(), "4 close\n", 100);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.trace.back(), "3 exit 0");
}

TEST_F(TitleScene, FocusLossPausesAndResumesWithoutCountingFrames) {
    const auto run = RunSim(dir_.path(), "3 blur 500\n", 5);
    EXPECT_EQ(TraceAt(run, 3), (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(run.trace.back(), "5 exit 0");
}

TEST_F(TitleScene, RunnerWaitsInRealTimeOutsideThePass) {
    const auto stats = dir_ / "stats.txt";
    const auto start = std::chrono::steady_clock::now();
    const auto run = RunSim(dir_.path(), "3 wait 300\n", 5, {"--stats", stats.string()});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(run.exitCode, 0);
    std::istringstream lines(fixtures::ReadFile(stats));
    long long pass = 0;
    long long micros = 0;
    while (lines >> pass >> micros && pass != 3) {
    }
    ASSERT_EQ(pass, 3);
    EXPECT_LT(micros, 300000) << "the wait is the player's time, not the pass's";
}

TEST_F(TitleScene, RunnerWritesSoundAndTimingsPerPass) {
    const auto wav = dir_ / "out.wav";
    const auto stats = dir_ / "stats.txt";
    const auto run = RunSim(dir_.path(), "", 10, {"--audio", wav.string(), "--stats", stats.string()});
    EXPECT_EQ(run.exitCode, 0);
    const std::string sound = fixtures::ReadFile(wav);
    ASSERT_EQ(sound.size(), 44u + 10u * 735u * 4u);
    // The title music (a constant 1000 in the fixture) plays at full volume from pass 1.
    EXPECT_EQ(static_cast<unsigned char>(sound[44]) | static_cast<unsigned char>(sound[45]) << 8, 1000);
    const std::string timings = fixtures::ReadFile(stats);
    EXPECT_EQ(std::count(timings.begin(), timings.end(), '\n'), 10);
    EXPECT_EQ(timings.rfind("1 ", 0), 0u);
}

TEST_F(TitleScene, MalformedScriptIsRefused) {
    const auto run = RunSim(dir_.path(), "1 jump\n", 10);
    EXPECT_EQ(run.exitCode, 2);
}

// Counts pixels of a colour in a box of a 640x480 frame.
int CountColour(const std::vector<std::uint32_t>& frame, int x1, int y1, int x2, int y2, std::uint32_t rgb) {
    int count = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) count += (frame[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFF) == rgb;
    return count;
}

TEST_F(TitleScene, ExtraStartTurnsCyanFromTheSecondFrame) {
    fixtures::WriteFile(Marker(), "");
    const auto first = dir_ / "first.png";
    const auto second = dir_ / "second.png";
    RunSim(dir_.path(), "", 2, {"--shot", "1:" + first.string(), "--shot", "2:" + second.string()});
    int w = 0;
    int h = 0;
    const auto a = fixtures::ReadPng(first, &w, &h);
    const auto b = fixtures::ReadPng(second, &w, &h);
    ASSERT_EQ(a.size(), 640u * 480u);
    ASSERT_EQ(b.size(), 640u * 480u);
    // The letters of "GAME START" (top at 340) fill rows 350-379, those of "EXTRA START" (top at
    // 370) rows 380-409. "GAME START" is cyan in both frames.
    EXPECT_GT(CountColour(a, 80, 350, 320, 380, 0x00FFFF), 50);
    EXPECT_EQ(CountColour(a, 80, 380, 320, 410, 0x00FFFF), 0);
    EXPECT_GT(CountColour(a, 80, 380, 320, 410, 0x7F7F7F), 50);
    EXPECT_GT(CountColour(b, 80, 380, 320, 410, 0x00FFFF), 50);
    // The white arrow stands left of "GAME START".
    EXPECT_GT(CountColour(a, 46, 350, 80, 380, 0xFFFFFF), 10);
}

}  // namespace
