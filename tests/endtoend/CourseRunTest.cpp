// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Each shipped course played by lorimell-sim, title to title, with the plan lorimell-course writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"
#include "tools/course/CourseFile.h"

namespace {

struct ShippedRun {
    const char* name;
    const char* file;  // under data/
    bool extraCourse;
};

constexpr ShippedRun kRuns[] = {
    {"normal", "NormalEventList.txt", false},
    {"extra", "ExtraEventList.txt", true},
};

// Named in test listings by its name alone.
void PrintTo(const ShippedRun& c, std::ostream* out) { *out << c.name; }

// The plan as lorimell-course prints it; empty when the tool fails.
std::string SolvedScript(const std::filesystem::path& course, bool extraCourse) {
    const std::string command = std::string("'") + LORIMELL_COURSE_PATH + "' solve '" + course.string() + "'" +
                                (extraCourse ? " --extra" : "") + " 2>/dev/null";
    const fixtures::Printed plan = fixtures::RunCommand(command);
    return plan.exitCode == 0 ? plan.text : std::string();
}

// The corner of the ground where the extra course's badge is drawn (from x 10, y 440) holds
// one colour when nothing is drawn there.
bool IsPlainGround(const std::filesystem::path& shot) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
    if (width != 640 || height != 480) return false;
    const std::uint32_t ground = pixels[385 * 640 + 5];
    for (int y = 385; y < 480; ++y)
        for (int x = 0; x < 120; ++x)
            if (pixels[static_cast<std::size_t>(y * 640 + x)] != ground) return false;
    return true;
}

struct PlayThrough {
    fixtures::SimRun run;
    bool badgeShown = false;     // something is drawn over the ground where the extra badge goes
    int apples = 0;              // in the course file, as the course tool reads it
    int appleLines = 0;          // its "a" and "e" lines, as grep counts them
    bool markerWritten = false;  // the unlock marker exists, emptied by the ending
};

// A copy of data/ in a fresh folder, the plan from lorimell-course, and the game run on it.
PlayThrough Play(const ShippedRun& course) {
    fixtures::TempDir dir;
    std::filesystem::copy(LORIMELL_DATA_DIR, dir / "data", std::filesystem::copy_options::recursive);
    // The extra course needs the marker; its content shows whether the ending rewrote it.
    if (course.extraCourse) fixtures::WriteFile(dir / "UnlockExtraMode.txt", "from an earlier clear");
    PlayThrough play;
    Course loaded;
    EXPECT_TRUE(LoadCourse((dir / "data" / course.file).string(), loaded));
    play.apples = static_cast<int>(loaded.events.appleEvents.size());
    // Counted apart from the game's reader, which the course tool shares.
    play.appleLines =
        std::stoi("0" + fixtures::Output("grep -c '^[ae],' '" + (dir / "data" / course.file).string() + "'"));
    const std::string script = SolvedScript(dir / "data" / course.file, course.extraCourse);
    EXPECT_FALSE(script.empty());
    play.run = fixtures::RunSim(dir.path(), script, 10720, {"--shot", "100:" + (dir / "stage.png").string()});
    play.badgeShown = !IsPlainGround(dir / "stage.png");
    const std::filesystem::path marker = dir / "UnlockExtraMode.txt";
    play.markerWritten = std::filesystem::exists(marker) && std::filesystem::file_size(marker) == 0;
    return play;
}

class CourseRun : public testing::TestWithParam<ShippedRun> {};

// One play-through of about 10700 passes per course, so every check of it is here.
TEST_P(CourseRun, GoesFromTheTitleThroughTheEndingBackToTheTitle) {
    const PlayThrough play = Play(GetParam());
    const fixtures::SimRun& run = play.run;
    EXPECT_EQ(run.exitCode, 0);

    // Chosen in the first pass: the title music stops, the choice sounds, the stage music starts.
    EXPECT_EQ(fixtures::TraceAt(run, 1, "stop data/bgm/title.mp3").size(), 1u);
    EXPECT_EQ(fixtures::TraceAt(run, 1, "start data/sound/decision.mp3 1 1").size(), 1u);
    EXPECT_EQ(fixtures::TraceAt(run, 1, "start data/bgm/stage.mp3 3 1").size(), 1u);
    EXPECT_EQ(fixtures::CountTrace(run, "start data/sound/cancel.mp3"), 0);
    EXPECT_EQ(play.badgeShown, GetParam().extraCourse);

    // Every apple of this course is caught, which also tells the two courses apart.
    EXPECT_GT(play.apples, 100);
    EXPECT_EQ(fixtures::CountTrace(run, "start data/sound/item_get.wav 1 1"), play.apples);
    EXPECT_EQ(fixtures::CountTrace(run, "start data/sound/item_get.wav 1 1"), play.appleLines);
    EXPECT_EQ(fixtures::CountTrace(run, "miss.wav 1 1"), 0);

    // The clear at stage frame 9380 and the ending music at 9680, two passes on.
    EXPECT_EQ(fixtures::TraceAt(run, 9382, "stop data/bgm/stage.mp3").size(), 1u);
    EXPECT_EQ(fixtures::TraceAt(run, 9382, "start data/sound/clear.mp3 1 1").size(), 1u);
    EXPECT_EQ(fixtures::CountTrace(run, "start data/sound/clear.mp3"), 1);
    EXPECT_EQ(fixtures::TraceAt(run, 9682, "start data/bgm/ending.mp3 3 1").size(), 1u);
    EXPECT_TRUE(play.markerWritten);

    // Enter at the first pass it is allowed: back to the title, and let go at once, so the
    // new title starts no second game.
    EXPECT_EQ(fixtures::TraceAt(run, 10700, "stop data/bgm/ending.mp3").size(), 1u);
    EXPECT_EQ(fixtures::TraceAt(run, 10700, "start data/bgm/title.mp3 3 0").size(), 1u);
    EXPECT_EQ(fixtures::CountTrace(run, "start data/bgm/stage.mp3"), 1);
    EXPECT_EQ(fixtures::TraceAt(run, 10704, "exit 0").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseRun, testing::ValuesIn(kRuns), fixtures::RowName());

}  // namespace
