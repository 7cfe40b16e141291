// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's speed in the real window under Xvfb: below 100 % a small mark in the top-right corner
// over the frame shown, the rest the runner's frame to the pixel, and the runner's own frames
// unmarked; a replay watched at 50 % takes about twice its time and still verifies.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"
#include "tests/support/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using fixtures::WaitExit;
using fixtures::WaitFor;

// The corner the mark may take: a few small characters at the frame's top right.
constexpr int kCornerLeft = 576;
constexpr int kCornerBottom = 28;
constexpr std::uint32_t kMarkColour = 0xFFFFFF;

void WriteSpeed(const fs::path& home, int speed) {
    fixtures::WriteFile(home / ".config/lorimell-catch/settings.txt", "speed " + std::to_string(speed) + "\n");
}

struct MarkCase {
    const char* name;
    std::optional<int> speed;  // none: no settings file
    bool marked;
};

void PrintTo(const MarkCase& row, std::ostream* out) { *out << row.name; }

class SpeedMark : public fixtures::WindowTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SpeedMark, TakesTheCornerBelowFullSpeedAndLeavesTheRestTheRunnersFrame) {
    const MarkCase& row = GetParam();
    const fixtures::Picture title = TitleFrame();  // the runner's, at its default speed
    ASSERT_EQ(title.width, 640);
    if (row.speed) WriteSpeed(dir_.path(), *row.speed);
    StartGame();
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty());
    int outside = -1;
    int inside = 0;
    int markPixels = 0;
    // The title stands still, so once the window shows it every pixel outside the corner is the runner's.
    const bool shown = WaitFor([&] {
        const fixtures::Picture shot = Shot(window);
        if (shot.width != 640 || shot.height != 480) return false;
        outside = inside = markPixels = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool differs = shot.At(x, y) != title.At(x, y);
                const bool corner = x >= kCornerLeft && y < kCornerBottom;
                (corner ? inside : outside) += differs;
                markPixels += corner && shot.At(x, y) == kMarkColour;
            }
        }
        return outside == 0 && (inside > 0) == row.marked;
    });
    EXPECT_TRUE(shown) << outside << " pixels outside the corner and " << inside << " in it differ";
    EXPECT_EQ(outside, 0);
    if (row.marked) {
        EXPECT_GE(markPixels, 10) << "no white text in the corner";
    } else {
        EXPECT_EQ(inside, 0);
    }
    X("xdotool windowfocus --sync " + window + " key --delay 0 Escape");
    EXPECT_EQ(WaitExit(game_), 0);
    game_ = -1;
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedMark,
                         ::testing::Values(MarkCase{"Half", 50, true}, MarkCase{"NinetyFive", 95, true},
                                           MarkCase{"Full", 100, false}, MarkCase{"NoSettingsFile", {}, false}),
                         fixtures::RowName());

// The runner's frames are the game's: at half speed the same PNGs, title and stage, as at full.
TEST(SpeedMarkInTheRunner, IsNeverInItsShots) {
    fixtures::TempDir game;
    fixtures::TempDir out;
    fixtures::WriteGameData(game.path());
    fixtures::WriteFile(game / "data/NormalEventList.txt", "a,60,20,0,0,6\r\na,60,620,0,0,6\r\n");
    fixtures::WriteFile(out / "settings.txt", "speed 50\n");
    const std::vector<std::string> full = {"--shot", "5:" + (out / "title-100.png").string(), "--shot",
                                           "90:" + (out / "stage-100.png").string()};
    const std::vector<std::string> half = {"--shot",     "5:" + (out / "title-50.png").string(),
                                           "--shot",     "90:" + (out / "stage-50.png").string(),
                                           "--settings", (out / "settings.txt").string()};
    ASSERT_EQ(fixtures::RunSim(game.path(), "1 enter\n", 100, full).exitCode, 0);
    ASSERT_EQ(fixtures::RunSim(game.path(), "1 enter\n", 100, half).exitCode, 0);
    for (const char* frame : {"title", "stage"}) {
        const std::vector<std::uint8_t> atFull = fixtures::ReadBytes(out / (std::string(frame) + "-100.png"));
        EXPECT_FALSE(atFull.empty()) << frame;
        EXPECT_EQ(fixtures::ReadBytes(out / (std::string(frame) + "-50.png")), atFull) << frame;
    }
}

class SlowReplay : public fixtures::WindowTest {
protected:
    // `lorimell-catch --replay FILE` from the window's showing to its closing: its time and what it printed.
    std::string Watch(const fs::path& replay, Clock::duration* took) {
        game_ = fixtures::Spawn(
            dir_.path(),
            {"/bin/sh", "-c", "exec '" LORIMELL_GAME_PATH "' --replay '" + replay.string() + "' > out.txt"},
            {"DISPLAY=" + display_.Name(), "HOME=" + dir_.path().string(), fixtures::kNoLeakCheck});
        if (FindGameWindow().empty()) return "no window";
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(WaitExit(game_), 0);
        *took = Clock::now() - start;
        game_ = -1;
        return fixtures::ReadFile(dir_ / "out.txt");
    }
};

TEST_F(SlowReplay, AtHalfSpeedTakesWellOverItsTimeAtFullAndStillVerifies) {
    // Apples six seconds in, so that the watching, not the game's start, is most of what is timed.
    fixtures::WriteFile(dir_ / "data/NormalEventList.txt", "a,360,20,0,0,6\r\na,360,620,0,0,6\r\n");
    // Enter on the title, then nothing: both apples missed, the game over at about pass 500.
    ASSERT_EQ(fixtures::RunSim(dir_.path(), "1 enter\n", 600, {"--keep-replays"}).exitCode, 0);
    fs::path replay;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
        if (entry.path().string().find("_normal_gameover") != std::string::npos) replay = entry.path();
    ASSERT_FALSE(replay.empty());
    std::smatch end;
    const std::string text = fixtures::ReadFile(replay);
    ASSERT_TRUE(std::regex_search(text, end, std::regex(R"(\n# end: gameover at pass (\d+)\n)"))) << text;
    // The run's passes at 60 a second: what watching it at full speed takes at the least.
    const std::chrono::duration<double> runTime(std::stod(end[1]) / 60);

    Clock::duration atFull{};
    EXPECT_NE(Watch(replay, &atFull).find("verified: gameover"), std::string::npos);
    WriteSpeed(dir_.path(), 50);
    Clock::duration atHalf{};
    EXPECT_NE(Watch(replay, &atHalf).find("verified: gameover"), std::string::npos);
    // About twice the run's length; a pacer that ignores the speed takes about the length itself.
    // Held against that length, not against the watch at 100 %, which load on a shared machine may
    // stretch: load only makes the slow watch longer, so it cannot make this fail.
    EXPECT_GT(atHalf, runTime * 3 / 2) << std::chrono::duration<double>(atFull).count() << " s at 100 %, "
                                       << std::chrono::duration<double>(atHalf).count() << " s at 50 %, "
                                       << runTime.count() << " s of passes";
    std::printf("watched in %.2f s at 100 %%, %.2f s at 50 %%: %.2f times; %.2f s of passes\n",
                std::chrono::duration<double>(atFull).count(), std::chrono::duration<double>(atHalf).count(),
                std::chrono::duration<double>(atHalf) / std::chrono::duration<double>(atFull), runTime.count());
}

}  // namespace
