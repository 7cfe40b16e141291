// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The apple tracks, the search for a clearing plan, its review, and the script it becomes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "tests/course/CourseBytes.h"
#include "tests/support/RowName.h"
#include "tools/course/AppleTracks.h"
#include "tools/course/CourseFile.h"
#include "tools/course/CourseSolver.h"
#include "tools/course/PlanReview.h"
#include "tools/course/SimScript.h"

namespace {

EventList LoadEvents(const std::string& bytes) {
    Course course;
    EXPECT_TRUE(LoadCourseBytes(bytes, course));
    return course.events;
}

SolveResult Solve(const std::string& bytes, bool extraCourse, int startFrame = 0) {
    SolveOptions options;
    options.extraCourse = extraCourse;
    return SolveCourse(TrackApples(LoadEvents(bytes), startFrame, kReturnFrame), options);
}

// Straight down over her start point at vy 4: her reach takes it from frame 79 (y 256) to
// frame 110 (y 380); at frame 191 an apple at vy 3 from frame 10 is below the screen.
TEST(AppleTracks, FollowTheStageRules) {
    const AppleTracks tracks =
        TrackApples(LoadEvents("a,0,320,0,0,4\r\na,10,40,0,0,3\r\ne,0:50,600,0,0,1\r\n"), 0, kReturnFrame);
    ASSERT_EQ(tracks.apples.size(), 3u);
    const AppleTrack& over = tracks.apples[0];
    EXPECT_TRUE(over.mustCatch);
    EXPECT_EQ(over.lastChance, 110);
    EXPECT_TRUE(over.steps[78].empty());
    EXPECT_TRUE(over.steps[79].lo <= 285 && 285 <= over.steps[79].hi);
    const AppleTrack& timed = tracks.apples[1];
    EXPECT_FALSE(timed.mustCatch);
    EXPECT_EQ(timed.lastFrame(), 49);
    EXPECT_EQ(tracks.apples[2].missFrame, 191);
    EXPECT_EQ(tracks.InPlayAt(30), (std::vector<int>{0, 1, 2}));
}

struct KnownCase {
    const char* name;
    std::string course;
    bool extraCourse;
    int startFrame;
    int mustCatch;
    int tightestMargin;
};

const std::vector<KnownCase>& KnownCases() {
    static const std::vector<KnownCase> cases = {
        {"over_her_head", "a,0,320,0,0,4\r\n", false, 0, 1, 31},
        {"over_her_head_with_inertia", "a,0,320,0,0,4\r\n", true, 0, 1, 31},
        // She has to walk 240 px, and the plan still takes it as it comes into reach.
        {"far_right", "a,0,560,0,0,4\r\n", false, 0, 1, 31},
        {"far_left_with_inertia", "a,0,80,0,0,3\r\n", true, 0, 1, 41},
        {"timed_apple_may_go", "e,0:60,600,0,0,4\r\n", false, 0, 0, 0},
        {"before_the_start_frame", "a,100,600,0,0,4\r\n", false, 200, 0, 0},
        {"far_below_the_start_frame", "r,-2147483648\r\na,0,600,0,0,4\r\n", false, 0, 0, 0},
    };
    return cases;
}

// Named in test listings by its name alone.
void PrintTo(const KnownCase& c, std::ostream* out) { *out << c.name; }

class KnownCourse : public testing::TestWithParam<KnownCase> {};

TEST_P(KnownCourse, IsClearedWithTheBestMargin) {
    const KnownCase& c = GetParam();
    const AppleTracks tracks = TrackApples(LoadEvents(c.course), c.startFrame, kReturnFrame);
    SolveOptions options;
    options.extraCourse = c.extraCourse;
    const SolveResult result = SolveCourse(tracks, options);
    ASSERT_TRUE(result.cleared);
    EXPECT_EQ(result.mustCatch, c.mustCatch);
    EXPECT_EQ(result.tightestMargin, c.tightestMargin);
    // Played back on its own, the plan catches every apple that would fall.
    const std::vector<int> caught = CatchFrames(tracks, result.padBits, c.extraCourse);
    for (const AppleTrack& track : tracks.apples)
        if (track.mustCatch) {
            EXPECT_GE(caught[static_cast<std::size_t>(track.index)], 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Courses, KnownCourse, testing::ValuesIn(KnownCases()), fixtures::RowName());

TEST(CourseSolver, NamesTheAppleThatCannotBeCaught) {
    // Both fall at frame 191, 560 px apart: whichever she takes, the other is lost.
    const SolveResult result = Solve("a,10,40,0,0,3\r\na,10,600,0,0,3\r\n", false);
    EXPECT_FALSE(result.cleared);
    EXPECT_EQ(result.failedFrame, 191);
    EXPECT_TRUE(result.failedApple == 0 || result.failedApple == 1);
    EXPECT_GT(result.failedDistance, 0);
}

TEST(CourseSolver, SaysWhenAnAppleNeverComesWithinReach) {
    // Far off the right edge of the screen, falling past the bottom out of sight.
    const SolveResult result = Solve("a,0,1000,0,0,4\r\n", false);
    EXPECT_FALSE(result.cleared);
    EXPECT_EQ(result.failedApple, 0);
    EXPECT_EQ(result.failedDistance, INT_MAX);
}

TEST(CourseSolver, GoesAsFarAsAnyPlanWhenItCannotClear) {
    // Line 2's apple falls past the bottom out of her reach in frame 291: the plan covers frames
    // 0 to 290, and takes line 1's apple on the way.
    const AppleTracks tracks = TrackApples(LoadEvents("a,100,200,0,0,3\r\na,110,2000,0,0,3\r\n"), 0, kReturnFrame);
    const SolveResult result = SolveCourse(tracks, SolveOptions{});
    EXPECT_FALSE(result.cleared);
    EXPECT_EQ(result.failedFrame, 291);
    EXPECT_EQ(result.padBits.size(), 291u);
    EXPECT_GE(CatchFrames(tracks, result.padBits, false)[0], 100);
    EXPECT_EQ(result.caught, 1);
}

TEST(PlanReview, GivesTheSlackOfAStandingCatch) {
    const AppleTracks tracks = TrackApples(LoadEvents("a,0,320,0,0,4\r\n"), 0, kReturnFrame);
    const PlanReview review = ReviewPlan(tracks, std::vector<int>(200, 0), false);
    ASSERT_EQ(review.apples.size(), 1u);
    EXPECT_EQ(review.apples[0].caught, 79);
    EXPECT_EQ(review.tightestMargin, 31);
    // Standing under it from the start, she has until its last chance.
    EXPECT_EQ(review.leastReaction, 110);
}

TEST(SimScript, HoldsTheMenuKeysThenTheKeysOfEachFrameThenGoesBack) {
    const std::vector<int> plan = {0, 0, kPadRight, kPadRight, 0, kPadLeft};
    EXPECT_EQ(WriteSimScript(plan, {false, 0, "made for a test"}),
              "# made for a test\n1 enter\n2\n4 right\n6\n7 left\n8\n10700 enter\n10701\n10705 close\n");
    // The extra course is the menu's second entry; a start frame shifts every pass.
    EXPECT_EQ(WriteSimScript({kPadLeft}, {true, 9000, ""}), "1 down enter\n2 left\n3\n1700 enter\n1701\n1705 close\n");
    EXPECT_EQ(WriteSimScript({}, {false, 0, ""}), "1 enter\n2\n10700 enter\n10701\n10705 close\n");
}

}  // namespace
