// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's window on desktops of other sizes, under Xvfb with a window manager and only
// DISPLAY and HOME set: its first size, the picture scaled into it, Alt+Enter and F11 to
// full screen and back, the choice found again at the next start, a damaged choice file.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"
#include "tests/support/WindowTest.h"

namespace {

using fixtures::Picture;
using fixtures::WaitExit;
using fixtures::WaitFor;

// Each test starts the game as its own process, drives it with xdotool and judges it from outside
// by the geometry xwininfo reports, by screenshots and by the choice file. GameWindow holds these
// steps for the two parameterised fixtures and for the restart test. StartGameWindow has to come
// first, since it sets the window_ that the other helpers name in their commands. Nearly
// everything the game shows or writes is polled for, because it happens in another process.
constexpr std::uint32_t kTitleColour = 0x203040;  // the fixture's title picture

struct Geometry {
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;
    bool operator==(const Geometry&) const = default;
};

// Size first, then position, as X geometry strings are written; failed assertions print it.
std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.width << "x" << g.height << "+" << g.x << "+" << g.y;
}

// Reads the number after the first place the label occurs; stoi skips the spaces between. A label
// that is not there gives -1, so output without the four labels matches no expected geometry.
int Field(const std::string& info, const std::string& name) {
    const std::size_t at = info.find(name);
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + name.size()));
}

class GameWindow : public fixtures::WindowTest {
protected:
    // A large desktop unless a test says otherwise.
    fixtures::DesktopOptions DesktopWanted() const override { return {2560, 1440, true}; }
    void StartGameWindow() {
        StartGame();
        window_ = FindGameWindow();
        ASSERT_FALSE(window_.empty()) << "no window";
        X("xdotool windowfocus --sync " + window_);
    }
    Geometry WindowGeometry() {
        const std::string info = X("xwininfo -id " + window_);
        return {Field(info, "Absolute upper-left X:"), Field(info, "Absolute upper-left Y:"), Field(info, "Width:"),
                Field(info, "Height:")};
    }
    // Asks xwininfo again on every try, since the window reaches its new place some time after the
    // key.
    bool GeometryBecomes(const Geometry& expected) {
        return WaitFor([&] { return WindowGeometry() == expected; });
    }
    // Waits until the title picture fills `area` of the window or of the whole screen, with
    // black around it: a frame drawn before the window took its new size shows otherwise.
    Picture ShotShowingTitle(const std::string& what, const Geometry& area) {
        // Kept outside the polling so that the last shot is returned even if the picture never
        // came right; the callers' own checks then fail on it.
        Picture picture;
        const auto title = [&](int x, int y) { return picture.At(x, y) == kTitleColour; };
        // Points outside the shot count as black, so an area that fills the whole shot needs no
        // border.
        const auto black = [&](int x, int y) {
            return x < 0 || y < 0 || x >= picture.width || y >= picture.height || picture.At(x, y) == 0;
        };
        // Both are one past the area: for 320,0 1920x1440 they are 2240 and 1440, so x 2235 must
        // show the title and x 2240 black.
        const int right = area.x + area.width;
        const int bottom = area.y + area.height;
        WaitFor([&] {
            picture = Shot(what);
            // The size is tested first, so that no title point is read beyond a shot that is still
            // too small.
            return picture.width >= right && picture.height >= bottom && title(area.x + 5, area.y + 5) &&
                   title(right - 5, area.y + 5) && title(right - 5, bottom - 5) && black(area.x - 1, area.y) &&
                   black(right, bottom - 1) && black(area.x, area.y - 1) && black(right - 1, bottom);
        });
        return picture;
    }
    // The key goes to whichever window has the focus, so the focus is set, and waited for, before
    // each press.
    void PressKeys(const std::string& keys) { X("xdotool windowfocus --sync " + window_ + " key " + keys); }
    // Returns the game's exit code. game_ is reset because that process has been waited for, which
    // leaves the test free to start another.
    int QuitWithEscape() {
        X("xdotool windowfocus --sync " + window_ + " keydown Escape sleep 0.1 keyup Escape");
        const int code = WaitExit(game_);
        game_ = -1;
        return code;
    }
    std::string ChoiceFile() { return fixtures::ReadFile(dir_ / ".config/lorimell-catch/window.txt"); }

    // Belongs to the running game only; a restart must go through StartGameWindow to find the new
    // one.
    std::string window_;
};

struct Desktop {
    const char* name;
    int width, height;
    Geometry window;      // where the window opens
    Geometry picture;     // where the picture lies in full screen
    int fullScreenScale;  // 0: not a whole multiple, smoothed
};

class OnDesktop : public GameWindow, public ::testing::WithParamInterface<Desktop> {
protected:
    fixtures::DesktopOptions DesktopWanted() const override { return {GetParam().width, GetParam().height, true}; }
};

TEST_P(OnDesktop, OpensAtAWholeMultipleAndSwitchesToFullScreenAndBack) {
    const Desktop& desktop = GetParam();
    StartGameWindow();
    ASSERT_TRUE(GeometryBecomes(desktop.window)) << WindowGeometry();
    // The picture is 640 wide, so a 1280 window gives 2 and a 640 window gives 1.
    const int scale = desktop.window.width / 640;
    const Picture shot = ShotShowingTitle(window_, {0, 0, desktop.window.width, desktop.window.height});
    ASSERT_EQ(shot.width, desktop.window.width);
    EXPECT_EQ(DifferencesFromTitle(shot, 0, 0, scale), 0) << "pixel for pixel at " << scale << "x";

    PressKeys("alt+Return");
    ASSERT_TRUE(GeometryBecomes({0, 0, desktop.width, desktop.height})) << WindowGeometry();
    const Geometry& area = desktop.picture;
    const Picture screen = ShotShowingTitle("root", area);
    ASSERT_EQ(screen.width, desktop.width);
    // One point just outside each side of the picture at mid-height, and two opposite corners. On
    // 2560x1440 the side points are x 319 and x 2240.
    for (const auto& [x, y] :
         {std::pair{area.x - 1, desktop.height / 2}, std::pair{area.x + area.width, desktop.height / 2},
          std::pair{0, 0}, std::pair{desktop.width - 1, desktop.height - 1}})
        EXPECT_EQ(screen.At(x, y), 0u) << "black bars at " << x << "," << y;
    // A smoothed picture has blended pixels, so only a whole multiple can be compared pixel for
    // pixel.
    if (desktop.fullScreenScale > 0) {
        EXPECT_EQ(DifferencesFromTitle(screen, area.x, area.y, desktop.fullScreenScale), 0);
    }
    EXPECT_TRUE(WaitFor([&] { return ChoiceFile().find("fullscreen 1") != std::string::npos; })) << ChoiceFile();

    PressKeys("alt+Return");
    ASSERT_TRUE(GeometryBecomes(desktop.window)) << WindowGeometry();
    // Alt+Enter is no menu choice: the title is still there, not a stage.
    EXPECT_EQ(ShotShowingTitle(window_, {0, 0, desktop.window.width, desktop.window.height}).At(10, 10), kTitleColour);
    EXPECT_EQ(QuitWithEscape(), 0);
    // Read once without polling, as the game has already ended.
    EXPECT_NE(ChoiceFile().find("fullscreen 0"), std::string::npos) << ChoiceFile();
}

// 1440 / 480 is 3, so full screen shows 1920x1440 with (2560 - 1920) / 2 = 320 black columns on
// each side. 800 / 480 is no whole number: 640 * 800 / 480 rounds to 1067, which leaves 106
// columns on the left.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OnDesktop,
    ::testing::Values(Desktop{"Wide2560x1440", 2560, 1440, {640, 240, 1280, 960}, {320, 0, 1920, 1440}, 3},
                      Desktop{"Laptop1280x800", 1280, 800, {320, 160, 640, 480}, {106, 0, 1067, 800}, 0}),
    fixtures::RowName());

TEST_F(GameWindow, TheChoiceIsFoundAgainAtTheNextStart) {
    StartGameWindow();
    // Neither a multiple of 640x480 nor of its shape, so finding it again shows that the size was
    // remembered and not recomputed.
    X("xdotool windowsize --sync " + window_ + " 1000 600");
    PressKeys("F11");
    ASSERT_TRUE(GeometryBecomes({0, 0, 2560, 1440})) << WindowGeometry();
    EXPECT_EQ(QuitWithEscape(), 0);

    StartGameWindow();
    EXPECT_TRUE(GeometryBecomes({0, 0, 2560, 1440})) << "starts in full screen, as left";
    PressKeys("F11");
    // The size comes from the first run, the place from centring: (2560 - 1000) / 2 = 780 and
    // (1440 - 600) / 2 = 420.
    EXPECT_TRUE(GeometryBecomes({780, 420, 1000, 600})) << WindowGeometry();
    EXPECT_EQ(QuitWithEscape(), 0);
}

struct DamagedFile {
    const char* name;
    // A std::string because a row may contain zero bytes, which would end a C string early.
    std::string contents;  // "" with folder: a folder stands where the file should be
    bool folder;
};

// Keeps the 2560x1440 desktop of GameWindow, so one default geometry holds for every row.
class WithDamagedChoice : public GameWindow, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(WithDamagedChoice, OpensTheDefaultWindowAndPlays) {
    const std::filesystem::path file = dir_ / ".config/lorimell-catch/window.txt";
    if (GetParam().folder) {
        std::filesystem::create_directories(file);
    } else {
        fixtures::WriteFile(file, GetParam().contents);
    }
    StartGameWindow();
    // Expected even where the file says fullscreen 1: a choice with an unusable size is dropped
    // whole.
    EXPECT_TRUE(GeometryBecomes({640, 240, 1280, 960})) << WindowGeometry();
    EXPECT_EQ(ShotShowingTitle(window_, {0, 0, 1280, 960}).At(20, 20), kTitleColour);
    PressKeys("F11");  // a change: the file is written afresh
    ASSERT_TRUE(GeometryBecomes({0, 0, 2560, 1440})) << WindowGeometry();
    if (!GetParam().folder) {
        // The size written is that of the window, not of the full screen, so that leaving full
        // screen can restore it.
        const std::string written =
            "# LORIMELL CATCH! remembers its window here\nfullscreen 1\nwidth 1280\nheight 960\n";
        EXPECT_TRUE(WaitFor([&] { return ChoiceFile() == written; })) << ChoiceFile();
    }
    EXPECT_EQ(QuitWithEscape(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WithDamagedChoice,
    ::testing::Values(DamagedFile{"Empty", "", false},
                      DamagedFile{"Garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe junk", 18), false},
                      DamagedFile{"ZeroSize", "fullscreen 0\nwidth 0\nheight 0\n", false},
                      DamagedFile{"HugeSize", "fullscreen 1\nwidth 100000\nheight 100000\n", false},
                      DamagedFile{"FitsNoDisplay", "fullscreen 0\nwidth 4000\nheight 3000\n", false},
                      DamagedFile{"CutShort", "fullscreen 1\nwidth 12", false}, DamagedFile{"AFolder", "", true}),
    fixtures::RowName());

}  // namespace
