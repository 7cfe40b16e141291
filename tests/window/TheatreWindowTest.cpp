// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The theatre in the real window: a run played leaves a row in the settings' list, which plays it
// under the theatre's strip; x4 ends sooner and still verifies; a pause holds the picture; back
// five seconds still verifies; Tab hands the run to the player, whose replay verifies and begins
// with the watched keys; and a seek lands on the frame a straight lorimell-sim run shows there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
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

// Two apples at the two ends of the ground: one of them is always missed.
constexpr const char* kCourse = "a,60,20,0,0,6\r\na,60,620,0,0,6\r\n";
constexpr std::uint32_t kTitleColour = 0x203040;
constexpr std::uint32_t kGameOverColour = 0x400000;
// The theatre's strip covers the rows from here down (platform/screens/TheatreOverlay.h).
constexpr int kStripTop = 436;
constexpr long long kSeekPasses = 300;  // Left and Right: five seconds at 60 passes a second

class TheatreWindow : public fixtures::WindowTest {
protected:
    void SetUp() override {
        fixtures::WindowTest::SetUp();
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", kCourse);
    }
    std::vector<std::uint32_t> Shot(const std::string& window) {
        const fs::path shot = dir_ / "window.png";
        X("import -window " + window + " " + shot.string());
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
        if (width != 640 || height != 480) pixels.clear();
        for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }
    std::uint32_t Pixel(const std::string& window, int x, int y) {
        const std::vector<std::uint32_t> pixels = Shot(window);
        return pixels.empty() ? 0u : pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
    }
    void Keys(const std::string& window, const std::string& keys) {
        X("xdotool windowfocus --sync " + window + " key --delay 80 " + keys);
    }
    // A run played by hand to its game over, then Escape: its replay.
    fs::path PlayOneRun() {
        StartGame();
        const std::string window = FindGameWindow();
        EXPECT_TRUE(WaitFor([&] { return Pixel(window, 10, 10) == kTitleColour; })) << "the title never showed";
        X("xdotool windowfocus --sync " + window +
          " key --delay 0 Return sleep 0.2 keydown Left sleep 0.4 keyup Left sleep 0.1 keydown Right sleep 0.3 keyup "
          "Right");
        EXPECT_TRUE(WaitFor([&] { return Pixel(window, 10, 10) == kGameOverColour; })) << "no game over came";
        Keys(window, "Escape");
        EXPECT_EQ(WaitExit(game_), 0);
        game_ = -1;
        return OnlyReplay();
    }
    fs::path OnlyReplay() {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir_ / "replays")) kept.push_back(entry.path());
        return kept.size() == 1 ? kept[0] : fs::path();
    }
    // `lorimell-catch --replay FILE`, its standard output kept in out.txt.
    std::string Watch(const fs::path& replay) {
        game_ = fixtures::Spawn(
            dir_.path(),
            {"/bin/sh", "-c", "exec '" LORIMELL_GAME_PATH "' --replay '" + replay.string() + "' > out.txt"},
            {"DISPLAY=" + display_.Name(), "HOME=" + dir_.path().string(), fixtures::kNoLeakCheck});
        return FindGameWindow();
    }
    std::string WatchedToItsEnd() {
        EXPECT_EQ(WaitExit(game_), 0);
        game_ = -1;
        return fixtures::ReadFile(dir_ / "out.txt");
    }
    fixtures::Printed Check(const fs::path& replay) {
        return fixtures::RunCommand("'" LORIMELL_SIM_PATH "' --dir '" + dir_.path().string() + "' --replay '" +
                                    replay.string() + "' 2>&1");
    }
    static long long EndPass(const std::string& replayText) {
        std::smatch end;
        return std::regex_search(replayText, end, std::regex(R"(# end: \w+ at pass (\d+))")) ? std::stoll(end[1]) : 0;
    }
};

TEST_F(TheatreWindow, ARunLeavesARowThatTheListWatchesUnderTheStripAndEscapeGivesTheGameBack) {
    ASSERT_FALSE(PlayOneRun().empty());
    StartGame();
    const std::string window = FindGameWindow();
    ASSERT_TRUE(WaitFor([&] { return Pixel(window, 10, 10) == kTitleColour; }));
    // F1, "Replays" (the row above "Back", the last), the newest run.
    Keys(window, "F1 Down Down Down Down Down Down Down Down Down Down Up Return Return");
    // The run plays to its game over with no key of the player's, under the strip: the game-over
    // picture at half its brightness.
    EXPECT_TRUE(WaitFor([&] { return Pixel(window, 10, 10) == kGameOverColour; })) << "the replay did not play";
    EXPECT_EQ(Pixel(window, 10, 470), kGameOverColour >> 1);
    Keys(window, "Escape");
    EXPECT_TRUE(WaitFor([&] { return Pixel(window, 10, 10) == kTitleColour; })) << "Escape did not give the title back";
    EXPECT_EQ(Pixel(window, 10, 470), kTitleColour) << "the strip stayed";
    EXPECT_TRUE(fixtures::GroupAlive(game_));
}

TEST_F(TheatreWindow, AtX4TheReplayEndsWellBeforeItsTimeAtX1AndStillVerifies) {
    // Apples six seconds in, so that the watching, not the game's start on a loaded machine,
    // is most of what is timed; the clocks start once the window shows.
    fixtures::WriteFile(dir_ / "data/NormalEventList.txt", "a,360,20,0,0,6\r\na,360,620,0,0,6\r\n");
    const fs::path replay = PlayOneRun();
    ASSERT_FALSE(replay.empty());
    ASSERT_FALSE(Watch(replay).empty());
    Clock::time_point start = Clock::now();
    EXPECT_NE(WatchedToItsEnd().find("verified: gameover"), std::string::npos);
    const auto atX1 = Clock::now() - start;

    const std::string window = Watch(replay);
    ASSERT_FALSE(window.empty());
    start = Clock::now();
    Keys(window, "Up Up");
    EXPECT_NE(WatchedToItsEnd().find("verified: gameover"), std::string::npos);
    // A wide bound: only a pacer that ignores the speed fails it. About a quarter unloaded; on two
    // cores shared with other tests the starved game has been seen at over half.
    EXPECT_LT(Clock::now() - start, atX1 * 3 / 4);
}

TEST_F(TheatreWindow, APauseHoldsThePictureAndBackFiveSecondsStillVerifies) {
    const fs::path replay = PlayOneRun();
    ASSERT_FALSE(replay.empty());
    const std::string window = Watch(replay);
    ASSERT_FALSE(window.empty());
    // Into the stage, where apples fall every frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Keys(window, "space");
    const std::vector<std::uint32_t> paused = Shot(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Shot(window), paused) << "the picture moved while paused";
    Keys(window, "space");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Keys(window, "Left");
    EXPECT_NE(WatchedToItsEnd().find("verified: gameover"), std::string::npos);
}

TEST_F(TheatreWindow, TabHandsTheRunToThePlayerWhoseReplayVerifiesAndBeginsWithTheWatchedKeys) {
    const fs::path watched = PlayOneRun();
    ASSERT_FALSE(watched.empty());
    const std::string window = Watch(watched);
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    X("xdotool windowfocus --sync " + window + " key --delay 0 Tab sleep 0.3 keydown Right sleep 0.5 keyup Right");
    ASSERT_TRUE(WaitFor([&] { return Pixel(window, 10, 10) == kGameOverColour; })) << "no game over came";
    Keys(window, "Escape");
    EXPECT_EQ(WatchedToItsEnd().find("verified"), std::string::npos) << "the run was judged as the replay's";

    fs::path taken;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
        if (entry.path() != watched) taken = entry.path();
    ASSERT_FALSE(taken.empty()) << "no replay of the run taken over";
    const std::string text = fixtures::ReadFile(taken);
    std::smatch header;
    ASSERT_TRUE(std::regex_search(
        text, header, std::regex("# taken over: from " + watched.filename().string() + R"( at pass (\d+)\n)")))
        << text;
    const long long at = std::stoll(header[1]);
    // Every line of the script up to that pass, as the watched replay has it.
    auto linesUpTo = [at](const std::string& replay) {
        std::string lines;
        std::istringstream in(replay);
        std::smatch pass;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, pass, std::regex(R"(^(\d+) )")) && std::stoll(pass[1]) <= at)
                lines += line + "\n";
        return lines;
    };
    EXPECT_EQ(linesUpTo(text), linesUpTo(fixtures::ReadFile(watched)));
    const fixtures::Printed verified = Check(taken);
    EXPECT_EQ(verified.exitCode, 0) << verified.text;
    EXPECT_NE(verified.text.find("verified:"), std::string::npos) << verified.text;
}

// Where a seek lands, reached paused: Home goes to pass 1, Right from there to the run's end (no
// further: the run is shorter than five seconds), "." one pass on.
struct SeekCase {
    const char* name;
    bool fromTheEnd;  // else from pass 1
    long long passesOn;
};

class TheatreSeeks : public TheatreWindow, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(TheatreSeeks, ShowTheFrameAStraightRunShowsAtThatPass) {
    const fs::path replay = PlayOneRun();
    ASSERT_FALSE(replay.empty());
    const std::string replayText = fixtures::ReadFile(replay);
    const long long end = EndPass(replayText);
    ASSERT_LT(end, 1 + kSeekPasses);
    const long long target = (GetParam().fromTheEnd ? end : 1) + GetParam().passesOn;

    const fs::path reference = dir_ / "reference.png";
    fixtures::RunSim(dir_.path(), replayText, target, {"--shot", std::to_string(target) + ":" + reference.string()});
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> expected = fixtures::ReadPng(reference, &width, &height);
    ASSERT_EQ(width, 640);

    const std::string window = Watch(replay);
    ASSERT_FALSE(window.empty());
    std::string keys = GetParam().fromTheEnd ? "space Home Right" : "space Home";
    for (long long pass = 0; pass < GetParam().passesOn; ++pass) keys += " period";
    Keys(window, keys);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<std::uint32_t> shown = Shot(window);
    ASSERT_EQ(shown.size(), expected.size());
    shown.resize(640 * kStripTop);
    expected.resize(640 * kStripTop);
    for (std::uint32_t& pixel : expected) pixel &= 0xFFFFFF;
    EXPECT_TRUE(shown == expected) << "pass " << target << " of " << end;
}

INSTANTIATE_TEST_SUITE_P(Passes, TheatreSeeks,
                         ::testing::Values(SeekCase{"FirstPass", false, 0}, SeekCase{"InTheStage", false, 40},
                                           SeekCase{"TheLastPass", true, 0}, SeekCase{"AfterTheGameOver", true, 30}),
                         fixtures::RowName());

// The same across the ending of a cleared run, which no hand in the window can play in a test's
// time: one apple that falls onto the girl where she stands, and the keys `lorimell-course solve`
// gives for it (Enter at the title, Enter once the ending lets her go back), played by
// lorimell-sim, which keeps the run's replay. Home goes to pass 1, each Right five seconds on (no
// further than the run's end).
constexpr const char* kClearedCourse = "a,60,320,0,0,2\r\n";
constexpr const char* kClearingKeys = "1 enter\n2\n10700 enter\n10701\n10705 close\n";
constexpr long long kClearPass = 9382;  // the stage's frame 0 is pass 2, and its clear cue frame 9380

struct EndingSeekCase {
    const char* name;
    int rights;
};

class ClearedTheatre : public TheatreWindow {
protected:
    // The cleared run's replay, its text in replayText_.
    fs::path ClearedReplay() {
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", kClearedCourse);
        // Clearing writes the marker; the runs below all start with it, as the recorded one then does.
        fixtures::WriteFile(dir_ / "UnlockExtraMode.txt", "");
        fixtures::RunSim(dir_.path(), kClearingKeys, 10710, {"--keep-replays"});
        const fs::path replay = OnlyReplay();
        if (!replay.empty()) replayText_ = fixtures::ReadFile(replay);
        return replay;
    }
    // lorimell-sim's frame of the replay at `pass`, above the theatre's strip.
    std::vector<std::uint32_t> StraightFrame(long long pass) {
        const fs::path reference = dir_ / "reference.png";
        fixtures::RunSim(dir_.path(), replayText_, pass, {"--shot", std::to_string(pass) + ":" + reference.string()});
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> frame = fixtures::ReadPng(reference, &width, &height);
        if (width != 640) return {};
        frame.resize(640 * kStripTop);
        for (std::uint32_t& pixel : frame) pixel &= 0xFFFFFF;
        return frame;
    }
    std::vector<std::uint32_t> ShownFrame(const std::string& window) {
        std::vector<std::uint32_t> shown = Shot(window);
        if (!shown.empty()) shown.resize(640 * kStripTop);
        return shown;
    }
    std::string replayText_;
};

class TheatreSeeksInTheEnding : public ClearedTheatre, public ::testing::WithParamInterface<EndingSeekCase> {};

TEST_P(TheatreSeeksInTheEnding, ShowTheFrameAStraightRunShowsAtThatPass) {
    const fs::path replay = ClearedReplay();
    ASSERT_NE(replayText_.find("# end: cleared at pass"), std::string::npos) << replayText_;
    const long long end = EndPass(replayText_);
    const long long target = std::min(1 + GetParam().rights * kSeekPasses, end);
    ASSERT_GT(target, kClearPass);
    const std::vector<std::uint32_t> expected = StraightFrame(target);
    ASSERT_FALSE(expected.empty());

    const std::string window = Watch(replay);
    ASSERT_FALSE(window.empty());
    std::string keys = "space Home";
    for (int right = 0; right < GetParam().rights; ++right) keys += " Right";
    Keys(window, keys);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(ShownFrame(window) == expected) << "pass " << target << " of " << end;
}

// 9901 is in the ending, 520 passes after the clear; 10700 is its last pass. (The title the run
// goes back to after it is one still picture: a row there could not tell a pass from the next.)
INSTANTIATE_TEST_SUITE_P(Passes, TheatreSeeksInTheEnding,
                         ::testing::Values(EndingSeekCase{"InTheEndingAfterTheClear", 33},
                                           EndingSeekCase{"TheEndingsLastPass", 36}),
                         fixtures::RowName());

// Right held for two seconds seeks on every quarter of a second: about eight times after its
// press. Wide bounds, as xdotool's sleep is the clock: at least two repeats, and far fewer than
// the system's own key repeat (25 a second) would give, which would reach the run's end.
TEST_F(ClearedTheatre, RightHeldKeepsSeekingForwardEveryQuarterOfASecond) {
    const fs::path replay = ClearedReplay();
    ASSERT_FALSE(replay.empty());
    const std::string window = Watch(replay);
    ASSERT_FALSE(window.empty());
    Keys(window, "space Home");
    X("xdotool windowfocus --sync " + window + " keydown Right sleep 2 keyup Right");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::vector<std::uint32_t> shown = ShownFrame(window);
    ASSERT_FALSE(shown.empty());
    long long landed = 0;
    for (long long presses = 3; presses <= 16 && landed == 0; ++presses)
        if (StraightFrame(1 + presses * kSeekPasses) == shown) landed = 1 + presses * kSeekPasses;
    EXPECT_NE(landed, 0) << "not 3 to 16 seeks of five seconds from pass 1";
}

}  // namespace
