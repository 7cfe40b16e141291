// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A run played in the real window, with key presses that fall anywhere between frames, leaves a
// replay that lorimell-sim verifies and the window plays again to the same end, and that fails
// at the pass of a key change edited in it; a replays/ that cannot be written leaves the game
// playing as ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using fixtures::WaitExit;
using fixtures::WaitFor;

// Two apples at the two ends of the ground: one of them is always missed.
constexpr const char* kCourse = "a,60,20,0,0,6\r\na,60,620,0,0,6\r\n";
constexpr std::uint32_t kTitleColour = 0x203040;
constexpr std::uint32_t kGameOverColour = 0x400000;

class ReplayWindow : public fixtures::WindowTest {
protected:
    void SetUp() override {
        fixtures::WindowTest::SetUp();
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", kCourse);
    }
    std::uint32_t CornerColour(const std::string& window) {
        const fs::path shot = dir_ / "window.png";
        X("import -window " + window + " " + shot.string());
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
        return pixels.empty() ? 0u : pixels[10 * static_cast<std::size_t>(width) + 10] & 0xFFFFFF;
    }
    // Enter on the title, then Left and Right held for times that are no whole number of frames.
    void PlayUntilGameOver(const std::string& window) {
        ASSERT_TRUE(WaitFor([&] { return CornerColour(window) == kTitleColour; })) << "the title never showed";
        X("xdotool windowfocus --sync " + window +
          " key --delay 0 Return sleep 0.137 keydown Left sleep 0.413 keyup Left sleep 0.089 keydown Right"
          " sleep 0.251 keyup Right sleep 0.033 keydown Left sleep 0.171 keyup Left");
        ASSERT_TRUE(WaitFor([&] { return CornerColour(window) == kGameOverColour; })) << "no game over came";
    }
    void Quit(const std::string& window) {
        X("xdotool windowfocus --sync " + window + " key --delay 0 Escape");
        EXPECT_EQ(WaitExit(game_), 0);
        game_ = -1;
    }
    fixtures::Printed Check(const fs::path& replay) {
        return fixtures::RunCommand("'" LORIMELL_SIM_PATH "' --dir '" + dir_.path().string() + "' --replay '" +
                                    replay.string() + "' 2>&1");
    }
};

TEST_F(ReplayWindow, ARunEndedByAGameOverVerifiesAndAnEditedKeyFailsAtItsPass) {
    StartGame();
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty());
    PlayUntilGameOver(window);
    Quit(window);

    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::regex_match(kept[0].filename().string(),
                                 std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_normal_gameover\.txt)")))
        << kept[0];
    const fixtures::Printed verified = Check(kept[0]);
    EXPECT_EQ(verified.exitCode, 0) << verified.text;
    EXPECT_NE(verified.text.find("verified: gameover at pass "), std::string::npos) << verified.text;

    // Watched in the window, the run is played again to the same end, then the window closes; the
    // player's keys are not the replay's business, so it does so with Left and Right bound elsewhere.
    fixtures::WriteFile(dir_ / ".config/lorimell-catch/settings.txt", "left A\nright D\n");
    const fixtures::Printed watched = fixtures::RunCommand(
        "cd '" + dir_.path().string() + "' && env -i DISPLAY=" + display_.Name() + " HOME='" + dir_.path().string() +
        "' " + fixtures::kNoLeakCheck + " timeout 60 '" LORIMELL_GAME_PATH "' --replay '" + kept[0].string() + "'");
    EXPECT_EQ(watched.exitCode, 0) << watched.text;
    EXPECT_NE(watched.text.find("verified: gameover at pass "), std::string::npos) << watched.text;

    // The first time she walks left, she walks right instead.
    const std::string text = fixtures::ReadFile(kept[0]);
    std::smatch left;
    ASSERT_TRUE(std::regex_search(text, left, std::regex(R"(\n(\d+) left #)"))) << text;
    const fs::path edited = dir_ / "edited.txt";
    fixtures::WriteFile(edited, text.substr(0, static_cast<std::size_t>(left.position(0))) + "\n" + left[1].str() +
                                    " right #" +
                                    text.substr(static_cast<std::size_t>(left.position(0) + left.length(0))));
    const fixtures::Printed failed = Check(edited);
    EXPECT_EQ(failed.exitCode, 1) << failed.text;
    EXPECT_NE(failed.text.find("differs from pass " + left[1].str() + ":"), std::string::npos) << failed.text;
}

TEST_F(ReplayWindow, AReplaysFolderThatCannotBeWrittenLeavesTheGamePlaying) {
    fixtures::WriteFile(dir_ / "replays", "in the way\n");
    StartGame();
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty());
    PlayUntilGameOver(window);
    X("xdotool windowfocus --sync " + window + " sleep 1.2 key --delay 0 Return");
    EXPECT_TRUE(WaitFor([&] { return CornerColour(window) == kTitleColour; })) << "Enter after the game over";
    Quit(window);
    EXPECT_EQ(fixtures::ReadFile(dir_ / "replays"), "in the way\n");
}

}  // namespace
