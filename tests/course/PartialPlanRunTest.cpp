// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The plan lorimell-course prints for a course no plan clears, played by lorimell-sim.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/SimRun.h"

namespace {

// Line 1's apple is hers for a walk to the left; line 2's falls far off the ground.
constexpr const char* kCourse = "a,100,200,0,0,3\r\na,110,2000,0,0,3\r\n";

// The number printed right after `words` in `text`, or -1.
long long NumberAfter(const std::string& text, const std::string& words) {
    const std::size_t at = text.find(words);
    return at == std::string::npos ? -1 : std::stoll(text.substr(at + words.size()));
}

// The runner's trace is the reference: the tool's pass of frame 0 and the frame its plan
// reaches say when she must still be on the stage, every apple before the miss caught.
TEST(PartialPlan, PlaysUpToTheFrameItReachesAndMissesOnlyAfter) {
    fixtures::TempDir dir;
    fixtures::WriteGameData(dir.path());
    const std::string course = (dir / "course.txt").string();
    fixtures::WriteFile(course, kCourse);
    const std::string tool = std::string("'") + LORIMELL_COURSE_PATH + "' ";
    const fixtures::Printed plan = fixtures::RunCommand(tool + "solve '" + course + "' 2>/dev/null");
    EXPECT_EQ(plan.exitCode, 1);
    const long long reach = NumberAfter(plan.text, "this plan stops short, at frame ");
    ASSERT_GT(reach, 100) << plan.text;
    const long long stagePass =
        NumberAfter(fixtures::Output(tool + "paths '" + course + "' --frames 0"), "stage pass ");
    ASSERT_GT(stagePass, 0);

    const fixtures::SimRun run = fixtures::RunSim(dir.path(), plan.text, 20000, {"--course", course});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(fixtures::TraceAt(run, 1, "start data/bgm/stage.mp3").size(), 1u);
    // The one miss comes in the frame after the last the plan reaches; the one catch before it.
    EXPECT_EQ(fixtures::CountTrace(run, "start data/sound/miss.wav"), 1);
    EXPECT_EQ(fixtures::TraceAt(run, stagePass + reach + 1, "start data/sound/miss.wav").size(), 1u);
    EXPECT_EQ(fixtures::CountTrace(run, "stop data/bgm/stage.mp3"), 1);
    EXPECT_EQ(fixtures::TraceAt(run, stagePass + reach + 1, "stop data/bgm/stage.mp3").size(), 1u);
    EXPECT_EQ(fixtures::CountTrace(run, "start data/sound/item_get"), 1);
}

}  // namespace
