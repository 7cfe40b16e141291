// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// lorimell-catch --course FILE in a real window under Xvfb: GAME START plays the given file, the
// stage showing what the headless runner shows for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/SimRun.h"
#include "tests/support/WindowTest.h"

namespace {

namespace fs = std::filesystem;

class CustomCourseWindow : public fixtures::WindowTest {};

// Each course holds one apple that stands still from the stage's first frame: the fixtures'
// 64-pixel red square, its corner 32 left of and 64 above the point the line names.
constexpr int kAppleLeft = 288;
constexpr int kAppleTop = 136;
constexpr int kAppleSize = 64;

TEST_F(CustomCourseWindow, PlaysTheGivenFileAsTheRunnerDoes) {
    fixtures::WriteFile(dir_ / "data/NormalEventList.txt", "a,0,100,200,0,0\r\n");
    const fs::path course = dir_ / "my course.txt";
    fixtures::WriteFile(course, "a,0,320,200,0,0\r\n");
    ASSERT_EQ(fixtures::RunSim(dir_.path(), "1 enter\n", 60,
                               {"--course", course.string(), "--shot", "60:" + (dir_ / "runner.png").string()})
                  .exitCode,
              0);
    fixtures::Picture runner;
    runner.pixels = fixtures::ReadPng(dir_ / "runner.png", &runner.width, &runner.height);
    ASSERT_EQ(runner.width, 640);
    ASSERT_EQ(runner.At(kAppleLeft + 1, kAppleTop + 1), 0xFF0000u) << "the runner shows the apple";

    game_ = fixtures::Spawn(dir_.path(), {LORIMELL_GAME_PATH, "--course", course.string()},
                            {"DISPLAY=" + display_.Name(), "HOME=" + dir_.path().string(), fixtures::kNoLeakCheck});
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(fixtures::WaitFor([&] {
        return Shot(window).pixels.size() == 640u * 480 && Shot(window).At(10, 10) == 0x203040;
    })) << "the title never showed";
    X("xdotool windowfocus --sync " + window + " key --delay 0 Return");
    const auto appleAsTheRunner = [&] {
        const fixtures::Picture shot = Shot(window);
        if (shot.pixels.size() != 640u * 480) return false;
        for (int y = kAppleTop; y < kAppleTop + kAppleSize; ++y)
            for (int x = kAppleLeft; x < kAppleLeft + kAppleSize; ++x)
                if (shot.At(x, y) != runner.At(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(fixtures::WaitFor(appleAsTheRunner)) << "the window's stage has no apple where the runner's has";
    X("xdotool windowfocus --sync " + window + " key --delay 0 Escape");
    EXPECT_EQ(fixtures::WaitExit(game_), 0);
    game_ = -1;
}

}  // namespace
