// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The course check: each kind of line the game skips or reads in part, once, and the summary.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/course/CourseBytes.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RowName.h"
#include "tools/course/CourseCheck.h"

namespace {

// Feeds small courses, given as raw bytes, to the course tool's own functions and checks what they
// report. CheckBytes loads a course and returns its problems; the rows of ProblemCases each drive
// one run of a parameterised test, and the tests after it cover accepted lines, the number and
// order of reports, the summary's figures and the tie from apples to lines. Each test loads its
// own Course, so none depends on another having run.
std::vector<LineProblem> CheckBytes(const std::string& bytes) {
    Course course;
    // EXPECT rather than ASSERT, because the fatal form returns without a value and this function
    // returns a vector. A failed load is recorded and the check still runs.
    EXPECT_TRUE(LoadCourseBytes(bytes, course));
    return CheckCourse(course);
}

struct ProblemCase {
    const char* name;
    std::string bytes;
    // Counted from 1 in the pieces that are read, so the rest of a cut line has its own number:
    // kCutLine has one line end, yet its rows expect 1 and 2.
    int line;         // the line reported
    const char* why;  // words of its reason
};

// An event padded with blanks to 254 bytes, and a second event behind it on the same line.
const std::string kCutLine = "a,1,320,0,0,3" + std::string(241, ' ') + "a,2,320,0,0,3\r\n";

const std::vector<ProblemCase>& ProblemCases() {
    // An event's frame is its own number plus the base set by the last r line: in duplicate_marker
    // 5 + 0 meets the marker already at 5, in negative_frame -100 + 50 gives -50, and in
    // frame_beyond_int 2147483000 + 1000 lands 353 past the largest int.
    static const std::vector<ProblemCase> cases = {
        {"upper_case_letter", "# ok\r\nA,100,200,300,1,2\r\n", 2, "upper-case command letter"},
        {"indented_letter", "  a,100,200,300,1,2\r\n", 1, "indented command letter"},
        {"missing_field", "a,100,200,300,1\r\n", 1, "a field is missing"},
        {"colon_for_comma", "e,100,200,300,400,1,2\r\n", 1, "a separator is wrong"},
        {"real_for_int", "a,100,200.5,300,1,2\r\n", 1, "a number cannot be read"},
        {"blank_before_comma", "y ,100,320\r\n", 1, "a separator is wrong"},
        {"cut_at_254_bytes", kCutLine, 1, "longer than 254 bytes"},
        {"rest_of_cut_line", kCutLine, 2, "rest of a line cut at 254 bytes"},
        {"lone_lf", "a,1,320,0,0,3\na,2,320,0,0,3\r\n", 1, "lone LF"},
        {"lone_cr", "y,1,320\ry,2,320\r\n", 1, "lone CR"},
        {"lf_in_a_comment", "# first\na,2,320,0,0,3\r\n", 1, "lone LF"},
        {"duplicate_marker", "y,5,100\r\nr,5\r\ny,0,200\r\n", 3, "marker dropped: frame 5 already has one (line 1)"},
        {"frame_beyond_int", "r,2147483000\r\na,1000,1,2,3,4\r\n", 2, "out of the int range"},
        {"frame_never_reached", "a,20000,1,2,3,4\r\n", 1, "frame 20000 is never reached"},
        {"negative_frame", "r,-100\r\nu,50,0,0,1,0\r\n", 2, "frame -50 is never reached"},
        {"base_without_number", "r,x\r\n", 1, "no base frame number: the base stays 0"},
        {"second_point", "a,1,2,3,4,2.5.3\r\n", 1, "text after the last field is ignored"},
        {"timed_apple_without_vy", "e,100:200,300,400,1\r\n", 1, "VY is missing"},
    };
    return cases;
}

// Named in test listings by its name alone.
void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }

class ProblemLine : public testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemLine, IsReportedWithItsLineAndReason) {
    const ProblemCase& c = GetParam();
    const std::vector<LineProblem> problems = CheckBytes(c.bytes);
    bool found = false;
    // Line and words must match in the same problem; other problems found in the course do not
    // fail the row.
    for (const LineProblem& problem : problems)
        found = found || (problem.line == c.line && problem.why.find(c.why) != std::string::npos);
    EXPECT_TRUE(found) << "line " << c.line << ": " << c.why;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProblemLine, testing::ValuesIn(ProblemCases()), fixtures::RowName());

TEST(CourseCheck, AcceptsCommentsNotesAndWellFormedEvents) {
    const std::vector<LineProblem> problems = CheckBytes(
        "# a comment\r\nApples fall here\r\n\r\nm,0,first phrase\r\nr,100\r\ny,-70,320\r\n"
        "a,0,320,0,0,2.0\r\na,10,320,0,0,2 # a note\r\ne,20:400,-20,382,1.5,0\r\nc,0,-200,40,0.5,0\r\n"
        "u,0,640,90,-0.5,0\r\n");
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front().line << ": " << problems.front().why;
}

TEST(CourseCheck, LetsALongCommentBeCut) {
    // The first line is 302 bytes, so 48 dashes are left over after the cut at 254. Unlike the
    // second event in kCutLine, they must not be reported.
    EXPECT_TRUE(CheckBytes("# " + std::string(300, '-') + "\r\na,1,320,0,0,3\r\n").empty());
}

TEST(CourseCheck, ReportsEachLineOnceInFileOrder) {
    const std::vector<LineProblem> problems = CheckBytes("A,1,2,3,4,5\r\na,1\r\nr,x\r\n");
    // The second line lacks several fields and still counts once. ASSERT ends the test on any
    // other size, before the indexing below could run past the end.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 1);
    EXPECT_EQ(problems[1].line, 2);
    EXPECT_EQ(problems[2].line, 3);
}

TEST(CourseSummary, CountsRecordsSpanAndCrowding) {
    // Three apples fall together from frame 100 at vy 2; the last event is at frame 3599.
    Course course;
    ASSERT_TRUE(
        LoadCourseBytes("a,100,100,0,0,2\r\na,100,300,0,0,2\r\ne,100:150,500,0,0,2\r\nc,0,-200,40,0.5,0\r\n"
                        "u,10,640,90,-0.5,0\r\ny,30,300\r\ny,3599,300\r\n",
                        course));
    const CourseSummary s = SummariseCourse(course);
    EXPECT_EQ(s.apples, 3);
    EXPECT_EQ(s.timedApples, 1);
    EXPECT_EQ(s.clouds, 2);
    EXPECT_EQ(s.frontClouds, 1);
    EXPECT_EQ(s.markers, 2);
    EXPECT_EQ(s.firstFrame, 0);
    EXPECT_EQ(s.lastFrame, 3599);
    // Both end frames count: 0 to 3599 is 3600 frames, and 3 apples * 3600 / 3600 gives 3.0.
    EXPECT_DOUBLE_EQ(s.applesPerMinute, 3.0);
    EXPECT_EQ(s.mostInPlay, 3);
    EXPECT_EQ(s.mostInPlayFrame, 100);
}

TEST(CourseSummary, SpansTheWholeIntRange) {
    Course course;
    // The first y has base 0 and lands on INT_MAX, the second has the lowest base and lands on
    // INT_MIN; r,0 then puts the apple back at frame 100. The span is 2^32 frames, more than an
    // int can hold.
    ASSERT_TRUE(LoadCourseBytes("y,2147483647,1\r\nr,-2147483648\r\ny,0,1\r\nr,0\r\na,100,320,0,0,3\r\n", course));
    const CourseSummary s = SummariseCourse(course);
    EXPECT_EQ(s.firstFrame, INT_MIN);
    EXPECT_EQ(s.lastFrame, INT_MAX);
    EXPECT_DOUBLE_EQ(s.applesPerMinute, 3600.0 / 4294967296.0);
    EXPECT_EQ(s.mostInPlay, 1);
}

TEST(CourseFile, TiesEveryAppleToItsLine) {
    Course course;
    ASSERT_TRUE(
        LoadCourseBytes("# apples\r\na,200,100,0,0,2\r\nr,100\r\na,0,300,0,0,2\r\na,100,500,0,0,2\r\n", course));
    // Filed by frame: 100 (line 4), then the two of frame 200 in file order (lines 2 and 5).
    EXPECT_EQ(course.appleLines, (std::vector<int>{4, 2, 5}));
    EXPECT_FALSE(LoadCourse(fixtures::TempFile("missing.txt").string(), course));
}

}  // namespace
