// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// lorimell-course as a program: its exit statuses and what it prints for each command.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"

namespace {

struct ToolCase {
    const char* name;
    std::string course;  // written to course.txt; "" leaves it missing
    std::string arguments;
    int exitCode;
    const char* printed;   // words its standard output must hold
    const char* reported;  // and its standard error
};

const std::vector<ToolCase>& ToolCases() {
    static const std::vector<ToolCase> cases = {
        {"clean_check", "# one apple\r\na,100,320,0,0,3\r\n", "check", 0, "0 problem lines", ""},
        {"check_with_a_problem", "A,100,320,0,0,3\r\n", "check", 1, "line 1: upper-case command letter", ""},
        {"solved", "a,100,320,0,0,3\r\n", "solve", 0, "1 enter\n2\n10700 enter\n10701\n10705 close\n",
         "1 apples to catch, 1 caught\n"},
        {"solved_extra", "a,100,320,0,0,3\r\n", "solve --extra", 0, "1 down enter\n", ""},
        // Both fall in frame 191, too far apart for her to take both: a plan goes to frame 190.
        {"cannot_be_solved", "a,10,40,0,0,3\r\na,10,600,0,0,3\r\n", "solve", 1,
         "# lorimell-course solve: this plan stops short, at frame 190, and does not clear the course\n",
         "a plan reaches frame 190, the last before that apple falls\n"},
        // Line 1's apple is hers for a walk to the left. Line 2's comes in at frame 110 far off
        // the ground, its picture's top at y -64 and 3 px lower each frame from that one on: in
        // frame 110 + 181 it is at -64 + 3 * 182 = 482, past the bottom's 480 for the first time.
        {"second_apple_out_of_reach", "a,100,200,0,0,3\r\na,110,2000,0,0,3\r\n", "solve", 1,
         "# lorimell-course solve: this plan stops short, at frame 290, and does not clear the course\n"
         "# cannot clear: the apple of line 2 (frame 110, x 2000) falls past the bottom in frame 291;\n"
         "#   it never comes within her reach anywhere on the ground\n"
         "# a plan reaches frame 290, the last before that apple falls\n1 enter\n",
         "cannot clear: the apple of line 2 (frame 110, x 2000) falls past the bottom in frame 291;\n"
         "  it never comes within her reach anywhere on the ground\n"
         "a plan reaches frame 290, the last before that apple falls\n"},
        // Frame 100 brings it in and moves it by (0, 3) at once; the runner's pass of frame 0 is
        // the one after the title's, and the run ends 2 passes before the script's 10700 enter.
        {"paths", "a,100,320,0,0,3\r\n", "paths --from 99 --frames 3", 0,
         "stage pass 2, run ends in frame 10698\nline 1: frame 100 x 320 y 3\nline 1: frame 101 x 320 y 6\n", ""},
        {"paths_before_frame_0", "a,100,320,0,0,3\r\n", "paths --from -1", 2, "", "--from takes a frame number"},
        {"missing_file", "", "check", 2, "", "cannot open"},
        {"unknown_option", "a,100,320,0,0,3\r\n", "solve --fast", 2, "", "unknown option '--fast'"},
        {"unknown_command", "a,100,320,0,0,3\r\n", "play", 2, "", "unknown command 'play'"},
    };
    return cases;
}

// Named in test listings by its name alone.
void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

class CourseTool : public testing::TestWithParam<ToolCase> {};

TEST_P(CourseTool, ExitsAndPrintsAsDocumented) {
    const ToolCase& c = GetParam();
    fixtures::TempDir dir;
    const std::string file = (dir / "course.txt").string();
    if (!c.course.empty()) fixtures::WriteFile(file, c.course);
    const std::string verb = c.arguments.substr(0, c.arguments.find(' '));
    const std::string options = c.arguments.size() > verb.size() ? c.arguments.substr(verb.size()) : "";
    const std::string errors = (dir / "errors.txt").string();
    const std::string command =
        std::string("'") + LORIMELL_COURSE_PATH + "' " + verb + " '" + file + "'" + options + " 2>'" + errors + "'";
    const fixtures::Printed run = fixtures::RunCommand(command);
    ASSERT_NE(run.exitCode, -1) << "did not exit normally";
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.text.find(c.printed), std::string::npos) << run.text;
    const std::string reported = fixtures::ReadFile(errors);
    EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;
}

INSTANTIATE_TEST_SUITE_P(Commands, CourseTool, testing::ValuesIn(ToolCases()), fixtures::RowName());

}  // namespace
