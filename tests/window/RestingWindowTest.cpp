// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// While the picture stands still the window presents nothing, yet shows the picture again at once
// when uncovered or resized; in play each changed frame is put and presented once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/SimRun.h"
#include "tests/support/WindowTest.h"

#ifndef LORIMELL_PRESENT_LOG_PATH
#error "LORIMELL_PRESENT_LOG_PATH must name the preloaded present log"
#endif

namespace {

namespace fs = std::filesystem;
using fixtures::Picture;
using fixtures::WaitFor;

constexpr std::uint32_t kTitleColour = 0x203040;  // the fixture's title picture

struct Rect {  // right and bottom edges exclusive
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct Log {
    int presents = 0;
    std::vector<Rect> puts;  // the parts of frames put into the texture, in order
};

class RestingWindow : public fixtures::WindowTest {
protected:
    // Room for the window at twice its size; no window manager, so a cover goes where it is put.
    fixtures::DesktopOptions DesktopWanted() const override { return {1400, 1000, false}; }

    // The count is taken by a library preloaded into the game (tests/support/PresentLog.cpp), so
    // that the game itself carries no counter. A sanitizer build's runtime would refuse to come
    // after it in the library list, so that check is turned off too.
    void StartCountedGame() {
        game_ = fixtures::Spawn(
            dir_.path(), {LORIMELL_GAME_PATH},
            {"DISPLAY=" + display_.Name(), "HOME=" + dir_.path().string(), "LD_PRELOAD=" LORIMELL_PRESENT_LOG_PATH,
             fixtures::kNoLeakCheck + ":verify_asan_link_order=0"});
        window_ = FindGameWindow();
        ASSERT_FALSE(window_.empty()) << "no window";
    }
    // What the game has presented and put so far, or up to its `presents`th present.
    Log ReadLog(int presents = -1) {
        Log log;
        std::istringstream lines(fixtures::ReadFile(dir_ / "presents.log"));
        std::string line;
        while (std::getline(lines, line) && log.presents != presents) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            if (word == "present") ++log.presents;
            if (word != "put") continue;
            Rect rect{0, 0, 640, 480};
            int width = 0;
            int height = 0;
            if (words >> rect.x1 >> rect.y1 >> width >> height)
                rect = {rect.x1, rect.y1, rect.x1 + width, rect.y1 + height};
            log.puts.push_back(rect);
        }
        return log;
    }
    // Waits until a third of a second passes without a present, then gives the count.
    int PresentsOnceStill() {
        int before = -1;
        WaitFor([&] {
            const int now = ReadLog().presents;
            const bool still = now == before;
            before = now;
            return still && now > 0;
        });
        return before;
    }
    // How many pixels of a shot of the window differ from the runner's title at a whole `scale`;
    // -1 when the shot is not of that size.
    int DifferencesFromWholeTitle(const Picture& shot, int scale) {
        if (shot.width != 640 * scale || shot.height != 480 * scale) return -1;
        return DifferencesFromTitle(shot, 0, 0, scale);
    }
    long long CpuTicks() {
        std::ifstream stat("/proc/" + std::to_string(game_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i >= 14) ticks += std::stoll(field);  // utime and stime
        return ticks;
    }

    std::string window_;
};

TEST_F(RestingWindow, TheTitleAtRestIsPresentedNoMoreYetComesBackWhenUncoveredOrResized) {
    StartCountedGame();
    ASSERT_TRUE(WaitFor([&] { return Shot(window_).At(10, 10) == kTitleColour; })) << "the title never showed";
    const int shown = PresentsOnceStill();

    // About 60 passes of the title, with nothing presented and the pacer sleeping: a loop that
    // spun instead would take most of a core (the bound is wide, not a timing).
    const long long cpuBefore = CpuTicks();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(ReadLog().presents, shown) << "the unchanged title was presented again";
    EXPECT_LT(CpuTicks() - cpuBefore, sysconf(_SC_CLK_TCK) / 2);

    // A window laid over it and taken away again: the title is back, pixel for pixel the runner's.
    const pid_t cover = fixtures::Spawn(dir_.path(), {"xmessage", "-geometry", "1400x1000+0+0", "-bg", "red", "cover"},
                                        {"DISPLAY=" + display_.Name(), "PATH=/usr/bin:/bin"});
    ASSERT_TRUE(WaitFor([&] { return Shot(window_).At(10, 10) != kTitleColour; })) << "the cover never came";
    kill(cover, SIGTERM);
    fixtures::WaitExit(cover);
    EXPECT_TRUE(WaitFor([&] { return DifferencesFromWholeTitle(Shot(window_), 1) == 0; }))
        << "uncovered, the title is gone";
    EXPECT_EQ(ReadLog().puts.size(), 1u) << "the title was put into the texture again";

    // Twice the size: the title again, each pixel a 2x2 square.
    X("xdotool windowmove --sync " + window_ + " 0 0 windowsize --sync " + window_ + " 1280 960");
    Picture resized;
    EXPECT_TRUE(WaitFor([&] {
        resized = Shot(window_);
        return DifferencesFromWholeTitle(resized, 2) == 0;
    })) << "resized, the title is not shown: "
        << resized.width << "x" << resized.height << " with " << DifferencesFromWholeTitle(resized, 2)
        << " pixels wrong";
}

// Down moves the title's arrow and nothing else: one frame changes, and only its change is put.
TEST_F(RestingWindow, AMovedArrowPutsOnlyItsChangeOnceAndPlayPresentsEachFramePut) {
    fixtures::RunSim(dir_.path(), "3 tap down\n", 4,
                     {"--shot", "2:" + (dir_ / "before.png").string(), "--shot", "3:" + (dir_ / "after.png").string()});
    Picture before;
    Picture after;
    before.pixels = fixtures::ReadPng(dir_ / "before.png", &before.width, &before.height);
    after.pixels = fixtures::ReadPng(dir_ / "after.png", &after.width, &after.height);
    ASSERT_FALSE(before.pixels.empty() || after.pixels.empty());
    Rect moved{640, 480, 0, 0};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (before.At(x, y) != after.At(x, y))
                moved = {std::min(moved.x1, x), std::min(moved.y1, y), std::max(moved.x2, x + 1), y + 1};
    ASSERT_LT(moved.x1, moved.x2) << "Down changed nothing in the runner's frames";

    StartCountedGame();
    ASSERT_TRUE(WaitFor([&] { return Shot(window_).At(10, 10) == kTitleColour; })) << "the title never showed";
    const Log title = ReadLog(PresentsOnceStill());
    X("xdotool windowfocus --sync " + window_ + " key --delay 0 Down");
    const Log arrow = ReadLog(PresentsOnceStill());
    EXPECT_EQ(arrow.presents - title.presents, 1);
    ASSERT_EQ(arrow.puts.size() - title.puts.size(), 1u) << fixtures::ReadFile(dir_ / "presents.log");
    const Rect put = arrow.puts.back();
    EXPECT_TRUE(put.x1 <= moved.x1 && put.y1 <= moved.y1 && put.x2 >= moved.x2 && put.y2 >= moved.y2)
        << "the put misses some of the change";
    EXPECT_LT((put.x2 - put.x1) * (put.y2 - put.y1), 640 * 480 / 4) << "far more than the arrow was put";

    // The stage, with the missing course's notice over it, its sky changing: each frame put is presented once.
    X("xdotool windowfocus --sync " + window_ +
      " key --delay 0 Up sleep 0.2 key --delay 0 Return sleep 1.5 key Escape");
    EXPECT_EQ(fixtures::WaitExit(game_), 0);
    game_ = -1;
    const std::string log = fixtures::ReadFile(dir_ / "presents.log");
    EXPECT_GT(ReadLog().puts.size() - arrow.puts.size(), 5u) << "the stage was not shown";
    const std::regex putPresentedOnce(R"((put [^\n]*\npresent\n(present\n)*)*)");
    EXPECT_TRUE(std::regex_match(log, putPresentedOnce)) << log;
}

}  // namespace
