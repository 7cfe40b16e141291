// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Whole runs of the stage through lorimell-sim: construction, catching and missing, the
// hand-overs, the ending, the start frame and the frame counter's wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/SimRun.h"
#include "tests/support/WavFile.h"

namespace {

using fixtures::RunSim;
using fixtures::TraceAt;
using Lines = std::vector<std::string>;

// "1 enter" on the title builds the stage in pass 1; its first frame runs in pass 2.
constexpr const char* kEnterTheStage = "1 enter\n2\n";

// An "a" line whose apple is caught where it appears: its catch point is the girl's.
std::string CaughtAppleAt(long long frame) { return "a," + std::to_string(frame) + ",320,382,0,0\r\n"; }
// An apple that appears below the screen, far from the girl, and is missed at once.
std::string MissedAppleAt(long long frame) { return "a," + std::to_string(frame) + ",32,600,0,0\r\n"; }

class StageRun : public testing::Test {
protected:
    void SetUp() override { fixtures::WriteGameData(dir_.path()); }
    std::filesystem::path CoursePath(bool extra) const {
        return dir_ / (extra ? "data/ExtraEventList.txt" : "data/NormalEventList.txt");
    }
    void NormalCourse(const std::string& text) { fixtures::WriteFile(CoursePath(false), text); }
    void StartFrame(const std::string& text) { fixtures::WriteFile(dir_ / "StartFrame.txt", text); }
    std::string Marker() const { return (dir_ / "UnlockExtraMode.txt").string(); }
    fixtures::TempDir dir_;
};

TEST_F(StageRun, BuildingSetsVolumesStartsTheMusicAndReportsAMissingCourse) {
    const auto run = RunSim(dir_.path(), kEnterTheStage, 2);
    EXPECT_EQ(TraceAt(run, 1, "data/bgm/stage.mp3"), Lines{"start data/bgm/stage.mp3 3 1"});
    EXPECT_EQ(TraceAt(run, 1, "volume data/sound/item_get"), Lines{"volume data/sound/item_get.wav 150"});
    EXPECT_EQ(TraceAt(run, 1, "volume data/sound/miss"), Lines{"volume data/sound/miss.wav 150"});
    EXPECT_EQ(TraceAt(run, 1, "volume data/bgm/ending"), Lines{"volume data/bgm/ending.mp3 170"});
    EXPECT_EQ(TraceAt(run, 1, "log"), Lines{"log data/NormalEventList.txt not found"});
}

TEST_F(StageRun, CatchesAndTwoMissesInOneFrameThenGameOverSixtyFourFramesLater) {
    NormalCourse(CaughtAppleAt(0) + MissedAppleAt(5) + "a,5,600,600,0,0\r\n");
    const auto run = RunSim(dir_.path(), kEnterTheStage, 72);
    EXPECT_EQ(TraceAt(run, 2), Lines{"start data/sound/item_get.wav 1 1"});
    EXPECT_EQ(TraceAt(run, 7), (Lines{"stop data/bgm/stage.mp3", "start data/sound/miss.wav 1 1",
                                      "stop data/bgm/stage.mp3", "start data/sound/miss.wav 1 1"}));
    EXPECT_TRUE(TraceAt(run, 70, "gameover").empty());
    EXPECT_EQ(TraceAt(run, 71, "start"), Lines{"start data/bgm/gameover.mp3 3 1"});
}

// Largest sample magnitude in passes [first, last) of the runner's 735-frame-per-pass WAV.
int LoudestSample(const std::filesystem::path& wav, int first, int last) {
    const std::string bytes = fixtures::ReadFile(wav);
    constexpr std::size_t kHeader = 44;
    constexpr std::size_t kBytesPerPass = 735 * 4;
    const std::size_t end = std::min(bytes.size(), kHeader + last * kBytesPerPass);
    int loudest = 0;
    for (std::size_t i = kHeader + first * kBytesPerPass; i + 1 < end; i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

TEST_F(StageRun, MissSoundPlaysOnOverTheGameOverScreen) {
    NormalCourse(MissedAppleAt(0));
    fixtures::WriteWav(dir_ / "data/sound/miss.wav", 2, 44100, fixtures::Constant(3 * 44100, 1000));
    fixtures::WriteWav(dir_ / "data/bgm/gameover.mp3", 2, 44100, fixtures::Constant(44100, 0));
    const auto wav = dir_ / "out.wav";
    const auto run = RunSim(dir_.path(), kEnterTheStage, 120, {"--audio", wav.string()});
    ASSERT_EQ(TraceAt(run, 66, "start"), Lines{"start data/bgm/gameover.mp3 3 1"});
    EXPECT_GT(LoudestSample(wav, 100, 110), 0);
}

TEST_F(StageRun, NothingComesIntoPlayAfterAMiss) {
    NormalCourse(MissedAppleAt(0) + CaughtAppleAt(10));
    const auto run = RunSim(dir_.path(), kEnterTheStage, 40);
    EXPECT_EQ(TraceAt(run, 2, "miss"), Lines{"start data/sound/miss.wav 1 1"});
    EXPECT_TRUE(TraceAt(run, 12, "item_get").empty());
}

// The game-over screen sends the title back to the course that was played, so the next
// Enter on the title starts that course again; a missing list for the other one would log.
TEST_F(StageRun, GameOverReturnsToTheTitleOnTheCoursePlayed) {
    fixtures::WriteFile(Marker(), "");
    const struct {
        bool extra;
        const char* toTheStage;
    } cases[] = {{false, "1 enter\n2\n"}, {true, "1 down\n2 enter\n3\n"}};
    for (const auto& c : cases) {
        std::filesystem::remove(CoursePath(!c.extra));
        fixtures::WriteFile(CoursePath(c.extra), MissedAppleAt(0));
        const auto run = RunSim(dir_.path(), std::string(c.toTheStage) + "69 enter\n70\n71 enter\n72\n", 72);
        EXPECT_EQ(TraceAt(run, 69, "start data/bgm/title"), Lines{"start data/bgm/title.mp3 3 0"}) << c.extra;
        const Lines nextStage{"start data/sound/decision.mp3 1 1", "start data/bgm/stage.mp3 3 1"};
        EXPECT_EQ(TraceAt(run, 71, "start"), nextStage) << c.extra;
        for (const std::string& line : run.trace) EXPECT_EQ(line.find(" log "), std::string::npos) << line;
    }
}

TEST_F(StageRun, EndingRunsFromTheClearCueAndEnterWaitsForItsLastScreen) {
    StartFrame("9380\r\n");
    NormalCourse("# nothing falls\r\n");
    fixtures::WriteFile(Marker(), "left over");
    // Enter held throughout: nothing happens before the frame that allows the return.
    const auto early = RunSim(dir_.path(), "1 enter\n", 1319);
    EXPECT_EQ(TraceAt(early, 2), (Lines{"stop data/bgm/stage.mp3", "start data/sound/clear.mp3 1 1"}));
    EXPECT_EQ(TraceAt(early, 302), Lines{"start data/bgm/ending.mp3 3 1"});
    EXPECT_TRUE(TraceAt(early, 1319, "title").empty());
    EXPECT_EQ(fixtures::ReadFile(Marker()), "left over");

    const auto run = RunSim(dir_.path(), "1 enter\n", 1320);
    EXPECT_EQ(TraceAt(run, 1320, "start"), Lines{"start data/bgm/title.mp3 3 0"});
    EXPECT_EQ(TraceAt(run, 1320, "stop"), Lines{"stop data/bgm/ending.mp3"});
    EXPECT_EQ(fixtures::ReadFile(Marker()), "");
}

TEST_F(StageRun, EndingReturnsEvenWhenTheMarkerCannotBeWritten) {
    StartFrame("9380");
    NormalCourse("");
    std::filesystem::create_directory(Marker());
    const auto run = RunSim(dir_.path(), "1 enter\n", 1320);
    EXPECT_EQ(TraceAt(run, 1320, "start"), Lines{"start data/bgm/title.mp3 3 0"});
    EXPECT_TRUE(std::filesystem::is_directory(Marker()));
}

TEST_F(StageRun, StartFrameBetweenTheCuesLayersTheEndingMusicOverTheStageMusic) {
    StartFrame("9500");
    NormalCourse("");
    const auto run = RunSim(dir_.path(), kEnterTheStage, 400);
    EXPECT_EQ(TraceAt(run, 182), Lines{"start data/bgm/ending.mp3 3 1"});
    for (const std::string& line : run.trace) {
        EXPECT_EQ(line.find("stop data/bgm/stage"), std::string::npos) << line;
        EXPECT_EQ(line.find("clear"), std::string::npos) << line;
    }
}

// The stage's first frame is the start frame: an apple of that frame is caught at once.
TEST_F(StageRun, StartFrameIsTheFirstNumberOfTheFirstLine) {
    const struct {
        const char* text;
        long long frame;
    } cases[] = {
        {"  -5 frames\r\n9000\r\n", -5}, {"2147483647", INT_MAX}, {"99999999999", 0}, {"x12", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        StartFrame(c.text);
        NormalCourse(CaughtAppleAt(c.frame));
        const auto run = RunSim(dir_.path(), kEnterTheStage, 2);
        EXPECT_EQ(TraceAt(run, 2, "start"), Lines{"start data/sound/item_get.wav 1 1"}) << c.text;
    }
}

TEST_F(StageRun, FramesRunOnAcrossTheIntLimitAndTheFadeStillEnds) {
    StartFrame("2147483640");
    NormalCourse(CaughtAppleAt(INT_MIN) + MissedAppleAt(INT_MIN + 10));
    const auto run = RunSim(dir_.path(), kEnterTheStage, 84);
    EXPECT_EQ(TraceAt(run, 10), Lines{"start data/sound/item_get.wav 1 1"});
    EXPECT_EQ(TraceAt(run, 20, "miss"), Lines{"start data/sound/miss.wav 1 1"});
    EXPECT_TRUE(TraceAt(run, 83, "gameover").empty());
    EXPECT_EQ(TraceAt(run, 84, "start"), Lines{"start data/bgm/gameover.mp3 3 1"});
}

// Pure white pixels of the apple count's text at the top left of a screenshot.
int CountTextPixels(const std::filesystem::path& shot) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
    int count = 0;
    for (int y = 10; y < 30 && y < height; ++y) {
        for (int x = 10; x < 110 && x < width; ++x) {
            count += (pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFF) == 0xFFFFFF;
        }
    }
    return count;
}

// Each stage releases its fonts, so the kit's 40 fonts last through any number of runs.
TEST_F(StageRun, SixteenRunsInARowStillHaveTheirTexts) {
    NormalCourse(MissedAppleAt(0));
    // Title Enter builds a stage; its miss hands over to the game-over screen 65 passes
    // later, whose Enter brings the title back for the next run: 68 passes a run.
    constexpr int kRuns = 16;
    constexpr int kPassesPerRun = 68;
    std::string script;
    for (int run = 0; run < kRuns; ++run) {
        const int start = 1 + run * kPassesPerRun;
        script += std::to_string(start) + " enter\n" + std::to_string(start + 1) + "\n";
        script += std::to_string(start + 66) + " enter\n" + std::to_string(start + 67) + "\n";
    }
    const int lastStageFirstFrame = 2 + (kRuns - 1) * kPassesPerRun;
    const auto first = dir_ / "first.png";
    const auto last = dir_ / "last.png";
    const auto run =
        RunSim(dir_.path(), script, lastStageFirstFrame,
               {"--shot", "2:" + first.string(), "--shot", std::to_string(lastStageFirstFrame) + ":" + last.string()});
    EXPECT_EQ(TraceAt(run, lastStageFirstFrame, "miss"), Lines{"start data/sound/miss.wav 1 1"});
    EXPECT_GT(CountTextPixels(first), 50);
    EXPECT_EQ(CountTextPixels(last), CountTextPixels(first));
}

// Leftmost column of the girl's picture in row 340 of a screenshot, told from the sky by red.
int GirlLeftEdge(const std::filesystem::path& shot) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
    for (int x = 0; x < width; ++x) {
        if (((pixels[static_cast<std::size_t>(340 * width + x)] >> 16) & 0xFF) < 64) return x;
    }
    return -1;
}

TEST_F(StageRun, AfterAMissOnlyEvenFramesMove) {
    NormalCourse(MissedAppleAt(0));
    std::vector<std::string> shots;
    for (int pass = 2; pass <= 6; ++pass) {
        const std::string shot = (dir_ / (std::to_string(pass) + ".png")).string();
        shots.insert(shots.end(), {"--shot", std::to_string(pass) + ":" + shot});
    }
    RunSim(dir_.path(), "1 enter\n2 right\n", 6, shots);
    std::vector<int> edges;
    for (int pass = 2; pass <= 6; ++pass) {
        edges.push_back(GirlLeftEdge(dir_ / (std::to_string(pass) + ".png")));
    }
    // Frame 0 moves before the miss; then frames 2 and 4 move, 1 and 3 stand still.
    EXPECT_EQ(edges, (std::vector<int>{289, 289, 293, 293, 297}));
}

TEST_F(StageRun, EachCourseSteersItsOwnWayAndOnlyTheExtraOneWearsItsBadge) {
    fixtures::WriteFile(Marker(), "");
    NormalCourse("");
    fixtures::WriteFile(CoursePath(true), "");
    const struct {
        const char* script;
        int firstFramePass;
        std::vector<int> edgesOnFrames7And8;  // Right held from the first frame
        bool badge;
    } cases[] = {
        {"1 enter\n2 right\n", 2, {313, 317}, false},
        {"1 down\n2 enter\n3 right\n", 3, {285, 286}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> shots;
        for (int frame : {6, 7}) {
            const std::string shot = (dir_ / (std::to_string(frame) + ".png")).string();
            shots.insert(shots.end(), {"--shot", std::to_string(c.firstFramePass + frame) + ":" + shot});
        }
        RunSim(dir_.path(), c.script, c.firstFramePass + 7, shots);
        const std::vector<int> edges{GirlLeftEdge(dir_ / "6.png"), GirlLeftEdge(dir_ / "7.png")};
        EXPECT_EQ(edges, c.edgesOnFrames7And8) << c.script;
        int width = 0;
        int height = 0;
        const auto pixels = fixtures::ReadPng(dir_ / "7.png", &width, &height);
        ASSERT_EQ(pixels.size(), 640u * 480u);
        EXPECT_EQ((pixels[456 * 640 + 50] & 0xFFFFFF) == 0x8000FF, c.badge) << c.script;
    }
}

}  // namespace
