// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game in a real window under Xvfb, started exactly as from a desktop session (only
// DISPLAY and HOME set): caption, size, the title screen on screen, Escape quitting with 0;
// and, with no display to be had, the one-line message and exit code 1.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/WindowTest.h"

namespace {

using fixtures::kNoLeakCheck;
using fixtures::Spawn;
using fixtures::WaitExit;
using fixtures::WaitFor;

class RealWindow : public fixtures::WindowTest {};

TEST_F(RealWindow, OpensTheTitleScreenAndEscapeQuitsWithZero) {
    StartGame();
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << "no window titled LORIMELL CATCH!";

    const std::string info = X("xwininfo -id " + window);
    EXPECT_NE(info.find("Width: 640"), std::string::npos) << info;
    EXPECT_NE(info.find("Height: 480"), std::string::npos) << info;

    // The title picture fills the window once the first frame is presented.
    const std::filesystem::path shot = dir_ / "window.png";
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(WaitFor([&] {
        X("import -window " + window + " " + shot.string());
        pixels = fixtures::ReadPng(shot, &width, &height);
        return !pixels.empty() && (pixels[10 * 640 + 10] & 0xFFFFFF) == 0x203040;
    })) << "the title picture never showed";
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    // Held for a few passes, as a finger would.
    X("xdotool windowfocus --sync " + window + " keydown Escape sleep 0.1 keyup Escape");
    EXPECT_EQ(WaitExit(game_), 0);
    game_ = -1;
}

TEST_F(RealWindow, SigtermClosesItCleanly) {
    StartGame();
    ASSERT_FALSE(FindGameWindow().empty());
    kill(game_, SIGTERM);  // SDL turns this into the window's close request
    EXPECT_EQ(WaitExit(game_), 0);
    game_ = -1;
}

// xdotool presses and releases a key back to back, well within one pass of the frame loop.
TEST_F(RealWindow, TappedKeysAreNeverLost) {
    StartGame();
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty());
    const std::filesystem::path shot = dir_ / "window.png";
    const auto cornerColour = [&] {
        X("import -window " + window + " " + shot.string());
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
        return pixels.empty() ? 0u : pixels[10 * static_cast<std::size_t>(width) + 10] & 0xFFFFFF;
    };
    ASSERT_TRUE(WaitFor([&] { return cornerColour() == 0x203040; })) << "the title never showed";

    X("xdotool windowfocus --sync " + window + " key --delay 0 Return");
    EXPECT_TRUE(WaitFor([&] { return cornerColour() != 0x203040; })) << "Enter tapped on the title starts a game";
    X("xdotool windowfocus --sync " + window + " key --delay 0 Escape");
    EXPECT_EQ(WaitExit(game_), 0) << "Escape tapped quits";
    game_ = -1;
}

struct NoDisplay {
    const char* name;
    std::vector<std::string> environment;
};

class WithoutDisplay : public ::testing::TestWithParam<NoDisplay> {};

// Left to itself SDL would fall back to a driver that draws nowhere, and the game would play
// on unseen with no way to quit it.
TEST_P(WithoutDisplay, SaysSoAndExitsWithOneLeavingNothingRunning) {
    fixtures::TempDir dir;
    fixtures::WriteGameData(dir.path());
    std::vector<std::string> environment = GetParam().environment;
    environment.push_back("HOME=" + dir.path().string());
    environment.push_back(kNoLeakCheck);
    const pid_t game = Spawn(dir.path(), {LORIMELL_GAME_PATH}, environment, dir / "stderr.txt");

    int status = 0;
    const bool exited = WaitFor([&] { return waitpid(game, &status, WNOHANG) == game; });
    if (!exited) {
        kill(game, SIGKILL);
        WaitExit(game);
    }
    ASSERT_TRUE(exited) << "the game ran on without a window";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    const std::string message = fixtures::ReadFile(dir / "stderr.txt");
    EXPECT_NE(message.find("lorimell: cannot open a window: "), std::string::npos) << message;
    EXPECT_FALSE(fixtures::GroupAlive(game)) << "a process was left behind";
}

INSTANTIATE_TEST_SUITE_P(Sessions, WithoutDisplay,
                         ::testing::Values(NoDisplay{"NothingSet", {}},
                                           NoDisplay{"DisplayWithNoServer", {"DISPLAY=:1999"}},
                                           // A player naming a driver that shows nothing is refused too.
                                           NoDisplay{"OffscreenAskedFor", {"SDL_VIDEODRIVER=offscreen"}}),
                         fixtures::RowName());

}  // namespace
