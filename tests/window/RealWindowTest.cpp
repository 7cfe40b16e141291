// The game in a real window under Xvfb: caption, size, the title screen on screen, a clean
// exit when asked to close; and exit code 1 when no display can be opened.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"

#ifndef LORIMELL_GAME_PATH
#error "LORIMELL_GAME_PATH must name the game binary"
#endif

namespace {

using fixtures::Output;
using fixtures::Spawn;
using fixtures::WaitExit;
using fixtures::WaitFor;

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(display_.Start(dir_.path(), 90, 500)) << "Xvfb did not start"; }

    fixtures::TempDir dir_;
    fixtures::VirtualDisplay display_;
};

TEST_F(RealWindow, OpensTheTitleScreenAndClosesCleanly) {
    fixtures::WriteGameData(dir_.path());
    // The X11 and D-Bus client libraries keep allocations until exit, which LeakSanitizer
    // would report; leaks in our own code are checked by the headless runs instead.
    const pid_t game = Spawn(dir_.path(), {LORIMELL_GAME_PATH},
                             {"DISPLAY=" + display_.Name(), "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11",
                              "ASAN_OPTIONS=detect_leaks=0"});
    const std::string env = "DISPLAY=" + display_.Name() + " ";
    std::string window;
    ASSERT_TRUE(WaitFor([&] {
        window = Output(env + "xdotool search --name '^LORIMELL CATCH!$' 2>/dev/null");
        return !window.empty();
    })) << "no window titled LORIMELL CATCH!";
    window = window.substr(0, window.find('\n'));

    const std::string info = Output(env + "xwininfo -id " + window);
    EXPECT_NE(info.find("Width: 640"), std::string::npos) << info;
    EXPECT_NE(info.find("Height: 480"), std::string::npos) << info;

    // The title picture fills the window once the first frame is presented.
    const std::filesystem::path shot = dir_ / "window.png";
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(WaitFor([&] {
        Output(env + "import -window " + window + " " + shot.string() + " 2>/dev/null");
        pixels = fixtures::ReadPng(shot, &width, &height);
        return !pixels.empty() && (pixels[10 * 640 + 10] & 0xFFFFFF) == 0x203040;
    })) << "the title picture never showed";
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    kill(game, SIGTERM);  // SDL turns this into the window's close request
    EXPECT_EQ(WaitExit(game), 0);
}

TEST_F(RealWindow, NoDisplayMeansExitCodeOne) {
    const std::filesystem::path err = dir_ / "stderr.txt";
    const std::string command = std::string("cd ") + dir_.path().string() +
                                " && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + LORIMELL_GAME_PATH +
                                " 2>" + err.string() + "; echo $?";
    EXPECT_EQ(Output(command), "1\n");
    EXPECT_NE(fixtures::ReadFile(err).find("lorimell: cannot open a window"), std::string::npos);
}

}  // namespace
