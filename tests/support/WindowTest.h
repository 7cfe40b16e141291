// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A test with a virtual desktop, the game started on it as from a desktop session, and the X
// tools' view of both.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/SimRun.h"
#include "tests/support/VirtualDisplay.h"

#ifndef LORIMELL_GAME_PATH
#error "LORIMELL_GAME_PATH must name the game binary"
#endif

namespace fixtures {

// The X11 and D-Bus client libraries keep allocations until exit, which LeakSanitizer would
// report; leaks in our own code are checked by the headless runs instead. The setting does
// nothing to a build without the sanitizers.
inline const std::string kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

// A picture read back from the screen or from the runner's shot.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF; }
};

class WindowTest : public ::testing::Test {
protected:
    // The desktop a test runs on; the default has no window manager.
    virtual DesktopOptions DesktopWanted() const { return {}; }

    void SetUp() override {
        ASSERT_TRUE(display_.Start(dir_.path(), DesktopWanted())) << "the desktop did not start\n"
                                                                  << display_.Messages();
        WriteGameData(dir_.path());
    }
    void TearDown() override {
        if (game_ > 0) {
            kill(game_, SIGKILL);
            WaitExit(game_);
        }
    }
    // Starts the game in the test's folder with only DISPLAY and HOME set, and `more`.
    void StartGame(const std::vector<std::string>& more = {}) {
        std::vector<std::string> environment = {"DISPLAY=" + display_.Name(), "HOME=" + dir_.path().string(),
                                                kNoLeakCheck};
        environment.insert(environment.end(), more.begin(), more.end());
        game_ = Spawn(dir_.path(), {LORIMELL_GAME_PATH}, environment);
    }
    // An X client command run against the display, and what it printed.
    std::string X(const std::string& command) {
        return Output("DISPLAY=" + display_.Name() + " " + command + " 2>/dev/null");
    }
    // The game's window id once it is mapped, or "" when none came.
    std::string FindGameWindow() {
        std::string found;
        WaitFor([&] {
            found = X("xdotool search --onlyvisible --name '^LORIMELL CATCH!$'");
            return !found.empty();
        });
        return found.substr(0, found.find('\n'));
    }
    // What `what` (a window's id, or "root") shows now, as ImageMagick's import reads it.
    Picture Shot(const std::string& what) {
        const std::filesystem::path path = dir_ / "shot.png";
        std::filesystem::remove(path);
        X("import -window " + what + " " + path.string());
        Picture picture;
        picture.pixels = ReadPng(path, &picture.width, &picture.height);
        return picture;
    }
    // The title as the headless runner draws it (it stands still from the first pass on).
    Picture TitleFrame() {
        RunSim(dir_.path(), "", 5, {"--shot", "5:" + (dir_ / "title.png").string()});
        Picture picture;
        picture.pixels = ReadPng(dir_ / "title.png", &picture.width, &picture.height);
        return picture;
    }
    // How many pixels of `shot`, from (`left`, `top`), differ from the title frame scaled by a
    // whole `scale`.
    int DifferencesFromTitle(const Picture& shot, int left, int top, int scale) {
        const Picture title = TitleFrame();
        int differences = 0;
        for (int y = 0; y < 480 * scale; ++y)
            for (int x = 0; x < 640 * scale; ++x)
                differences += shot.At(left + x, top + y) != title.At(x / scale, y / scale);
        return differences;
    }

    TempDir dir_;
    VirtualDisplay display_;
    pid_t game_ = -1;
};

}  // namespace fixtures
