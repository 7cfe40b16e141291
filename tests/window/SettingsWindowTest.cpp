// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings screen in the real window under Xvfb: F1 opens it over the dimmed game and
// closes it, a change is written to the settings file and found again at the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/WindowTest.h"

namespace {

using fixtures::WaitExit;
using fixtures::WaitFor;

constexpr std::uint32_t kTitleColour = 0x203040;
constexpr std::uint32_t kDimmedTitleColour = 0x0C1218;  // 3/8 of each channel

class SettingsWindow : public fixtures::WindowTest {
protected:
    std::vector<std::uint32_t> Screen(const std::string& window) {
        const std::filesystem::path shot = dir_ / "window.png";
        X("import -window " + window + " " + shot.string());
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
        if (width != 640 || height != 480) return {};
        for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }
    bool CornerBecomes(const std::string& window, std::uint32_t colour) {
        return WaitFor([&] {
            const std::vector<std::uint32_t> pixels = Screen(window);
            return !pixels.empty() && pixels[10 * 640 + 10] == colour;
        });
    }
    // Held for a few passes, as a finger would.
    void Press(const std::string& window, const std::string& key) {
        X("xdotool windowfocus --sync " + window + " keydown " + key + " sleep 0.1 keyup " + key + " sleep 0.1");
    }
};

TEST_F(SettingsWindow, F1OpensItAndAChangeIsFoundAgainAtTheNextStart) {
    StartGame();
    std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(CornerBecomes(window, kTitleColour)) << "the title never showed";
    Press(window, "F1");
    ASSERT_TRUE(CornerBecomes(window, kDimmedTitleColour)) << "F1 did not open the settings over the title";
    Press(window, "Left");  // the music a step down
    const std::filesystem::path file = dir_ / ".config/lorimell-catch/settings.txt";
    ASSERT_TRUE(WaitFor([&] { return fixtures::ReadFile(file).find("\nmusic 90\n") != std::string::npos; }))
        << fixtures::ReadFile(file);
    const std::vector<std::uint32_t> changed = Screen(window);
    Press(window, "F1");
    EXPECT_TRUE(CornerBecomes(window, kTitleColour)) << "F1 did not close the settings";
    Press(window, "Escape");
    EXPECT_EQ(WaitExit(game_), 0);

    StartGame();
    window = FindGameWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(CornerBecomes(window, kTitleColour));
    Press(window, "F1");
    ASSERT_TRUE(CornerBecomes(window, kDimmedTitleColour));
    EXPECT_TRUE(Screen(window) == changed) << "the settings shown differ from those chosen before";
    Press(window, "Escape");  // quits from the settings too
    EXPECT_EQ(WaitExit(game_), 0);
    game_ = -1;
}

}  // namespace
