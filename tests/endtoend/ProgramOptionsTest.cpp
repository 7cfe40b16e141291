// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The programs' own options: --version and --help answer and exit 0, anything else is a usage
// error; and every file that names the version names the same one.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/Version.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"

namespace {

struct OptionRow {
    std::string name;
    std::string program;
    std::string arguments;
    int exitCode;
    std::string output;  // what standard output starts with
    std::string error;   // what standard error contains
};

// With an empty environment there is no display: had the game tried to open its window, it
// would have failed with its own exit code 1.
std::string Quiet(const std::string& program, const std::string& arguments) {
    return "env -i '" + program + "' " + arguments;
}

class ProgramOptions : public ::testing::TestWithParam<OptionRow> {};

TEST_P(ProgramOptions, AnswerWithoutStartingTheGame) {
    const OptionRow& row = GetParam();
    const fixtures::Printed out = fixtures::RunCommand(Quiet(row.program, row.arguments) + " 2>/dev/null");
    const fixtures::Printed err = fixtures::RunCommand(Quiet(row.program, row.arguments) + " 2>&1 >/dev/null");
    EXPECT_EQ(out.exitCode, row.exitCode);
    EXPECT_EQ(out.text.substr(0, row.output.size()), row.output) << out.text;
    if (row.error.empty()) {
        EXPECT_EQ(err.text, "");
    } else {
        EXPECT_NE(err.text.find(row.error), std::string::npos) << err.text;
        EXPECT_NE(err.text.find("usage: "), std::string::npos) << err.text;
    }
}

const std::string kVersion = std::string(kit::kVersionLine) + "\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, ProgramOptions,
    ::testing::Values(
        OptionRow{"game_version", LORIMELL_GAME_PATH, "--version", 0, kVersion, ""},
        OptionRow{"game_help", LORIMELL_GAME_PATH, "--help", 0, "usage: lorimell-catch", ""},
        OptionRow{"game_unknown", LORIMELL_GAME_PATH, "--fast", 2, "", "unknown option '--fast'"},
        OptionRow{"game_extra", LORIMELL_GAME_PATH, "--version now", 2, "", "unknown option 'now'"},
        OptionRow{"game_replay_without_file", LORIMELL_GAME_PATH, "--replay", 2, "", "'--replay' takes one file"},
        OptionRow{"game_take_over_without_replay", LORIMELL_GAME_PATH, "--take-over 60", 2, "",
                  "'--take-over' needs '--replay'"},
        OptionRow{"game_take_over_no_pass", LORIMELL_GAME_PATH, "--replay r.txt --take-over 0", 2, "",
                  "'--take-over' takes a pass, 1 or more"},
        OptionRow{"game_take_over_without_pass", LORIMELL_GAME_PATH, "--replay r.txt --take-over", 2, "",
                  "'--take-over' takes a pass"},
        OptionRow{"game_course_without_file", LORIMELL_GAME_PATH, "--music a.wav --course", 2, "",
                  "'--course' takes one file"},
        OptionRow{"game_course_twice", LORIMELL_GAME_PATH, "--course a.txt --course b.txt", 2, "",
                  "one option at a time"},
        OptionRow{"game_course_and_version", LORIMELL_GAME_PATH, "--course a.txt --version", 2, "",
                  "one option at a time"},
        OptionRow{"sim_course_without_file", LORIMELL_SIM_PATH, "--extra-course", 2, "",
                  "'--extra-course' needs a value"},
        OptionRow{"sim_version", LORIMELL_SIM_PATH, "--version", 0, kVersion, ""},
        OptionRow{"sim_help", LORIMELL_SIM_PATH, "--help", 0, "usage: lorimell-sim", ""},
        OptionRow{"sim_unknown", LORIMELL_SIM_PATH, "--fast", 2, "", "unknown option '--fast'"},
        OptionRow{"course_version", LORIMELL_COURSE_PATH, "--version", 0, kVersion, ""},
        OptionRow{"course_help", LORIMELL_COURSE_PATH, "--help", 0, "usage: lorimell-course", ""},
        OptionRow{"course_unknown", LORIMELL_COURSE_PATH, "solve course.txt --fast", 2, "", "unknown option '--fast'"}),
    fixtures::RowName());

// The first version each file names: the metainfo's newest release and the changelog's top
// released entry (an "Unreleased" one may stand above it).
std::string FirstMatch(const std::string& path, const std::string& pattern) {
    std::smatch match;
    const std::string text = fixtures::ReadFile(path);
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
}

TEST(Version, MetainfoAndChangelogNameTheBuildsVersion) {
    EXPECT_EQ(
        FirstMatch(LORIMELL_SOURCE_DIR "/xdg/io.github.lorimell.Catch.metainfo.xml", "<release version=\"([^\"]+)\""),
        LORIMELL_VERSION);
    EXPECT_EQ(FirstMatch(LORIMELL_SOURCE_DIR "/CHANGELOG.md", "\n## \\[([0-9][^\\]]*)\\]"), LORIMELL_VERSION);
}

}  // namespace
