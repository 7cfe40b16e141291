// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The real game in an Xvfb window, its sound going to SDL's disk driver: moving the keyboard
// focus away silences it and bringing the focus back resumes it. (Xvfb has no window manager,
// so a real minimise cannot be asked for; the focus can, with xdotool windowfocus.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/WavFile.h"
#include "tests/support/WindowTest.h"

namespace {

using fixtures::WaitExit;
using fixtures::WaitFor;

// Whether the last 2048 sample frames the device was given hold any sound.
enum class Heard { Nothing, Silence, Sound };

Heard LatestOutput(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    constexpr std::streamoff kTail = 2048 * 4;
    if (size < kTail) return Heard::Nothing;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(kTail / 2));
    in.seekg((size - kTail) / 4 * 4);
    in.read(reinterpret_cast<char*>(samples.data()), kTail);
    for (std::int16_t sample : samples)
        if (sample != 0) return Heard::Sound;
    return Heard::Silence;
}

class WindowFocus : public fixtures::WindowTest {};

TEST_F(WindowFocus, SoundPausesWhileTheFocusIsAwayAndResumesWhenItIsBack) {
    // Music that lasts past the title's start position in it.
    fixtures::WriteWav(dir_ / "data/bgm/title.mp3", 2, 44100, fixtures::Constant(250000, 1000));
    const std::filesystem::path raw = dir_ / "sound.raw";
    // SDL's disk audio driver: hearing what the game plays is this test's purpose.
    StartGame({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << "no window";
    std::string root = X("xwininfo -root");
    root = root.substr(root.find("Window id: ") + 11);
    root = root.substr(0, root.find(' '));

    X("xdotool windowfocus --sync " + window);
    EXPECT_TRUE(WaitFor([&] { return LatestOutput(raw) == Heard::Sound; })) << "the title music plays";
    X("xdotool windowfocus --sync " + root);
    EXPECT_TRUE(WaitFor([&] { return LatestOutput(raw) == Heard::Silence; })) << "paused while away";
    X("xdotool windowfocus --sync " + window);
    EXPECT_TRUE(WaitFor([&] { return LatestOutput(raw) == Heard::Sound; })) << "resumed when back";

    kill(game_, SIGTERM);  // SDL turns this into the window's close request
    EXPECT_EQ(WaitExit(game_), 0);
    game_ = -1;
}

}  // namespace
