// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The shipped courses read cleanly and leave a player room: checked with the tool's own parts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/RowName.h"
#include "tools/course/AppleTracks.h"
#include "tools/course/CourseCheck.h"
#include "tools/course/CourseFile.h"
#include "tools/course/CourseSolver.h"
#include "tools/course/PlanReview.h"

namespace {

struct Shipped {
    const char* name;
    const char* file;
    bool extraCourse;
};

constexpr Shipped kCourses[] = {
    {"normal", LORIMELL_DATA_DIR "/NormalEventList.txt", false},
    {"extra", LORIMELL_DATA_DIR "/ExtraEventList.txt", true},
};

// Named in test listings by its name alone.
void PrintTo(const Shipped& c, std::ostream* out) { *out << c.name; }

class ShippedCourse : public testing::TestWithParam<Shipped> {};

TEST_P(ShippedCourse, HasNoLineTheGameSkips) {
    Course course;
    ASSERT_TRUE(LoadCourse(GetParam().file, course));
    for (const LineProblem& problem : CheckCourse(course))
        ADD_FAILURE() << "line " << problem.line << ": " << problem.why;
    for (const CourseLine& line : course.lines) EXPECT_TRUE(line.endsAtCrLf) << "line " << line.number;
}

TEST_P(ShippedCourse, HasTimedApplesAndCloudsInBothLayersAndNoAppleLate) {
    Course course;
    ASSERT_TRUE(LoadCourse(GetParam().file, course));
    const CourseSummary summary = SummariseCourse(course);
    EXPECT_GE(summary.apples, 100);
    EXPECT_GT(summary.timedApples, 0);
    EXPECT_GT(summary.frontClouds, 0);
    EXPECT_GT(summary.clouds, summary.frontClouds);
    EXPECT_GE(summary.firstFrame, 0);
    EXPECT_LE(course.events.appleEvents.rbegin()->first, 9000);
}

TEST_P(ShippedCourse, IsClearedWithRoomToSpare) {
    Course course;
    ASSERT_TRUE(LoadCourse(GetParam().file, course));
    const AppleTracks tracks = TrackApples(course.events, 0, kReturnFrame);
    SolveOptions options;
    options.extraCourse = GetParam().extraCourse;
    const SolveResult result = SolveCourse(tracks, options);
    ASSERT_TRUE(result.cleared);
    const PlanReview review = ReviewPlan(tracks, result.padBits, GetParam().extraCourse);
    EXPECT_GE(review.tightestMargin, 10);
    EXPECT_GE(review.leastReaction, 10);
    // The last apple is caught well before the clear.
    for (const ApplePace& pace : review.apples) EXPECT_LT(pace.caught, kClearCueFrame);
}

INSTANTIATE_TEST_SUITE_P(Courses, ShippedCourse, testing::ValuesIn(kCourses), fixtures::RowName());

}  // namespace
