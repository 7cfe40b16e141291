// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// lorimell-sim --replay on a table of replay files, good and bad: each gives its exit code and
// its one line, and nothing it is fed makes it crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/replay/Fnv1a.h"
#include "platform/replay/ReplayFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kCourse = "1, 1, 100, 0, 0, 0\r\n";

std::string Header(int format, const std::string& courseHash, const std::string& startFrame, const std::string& end) {
    return "# LORIMELL CATCH! replay, format " + std::to_string(format) + "\n# game: lorimell-catch 0.0\n" +
           "# course: normal data/NormalEventList.txt " + courseHash + "\n# start frame: " + startFrame +
           "\n# date: 2026-12-14 21:30:00 UTC\n# end: " + end + "\n";
}

std::string HashOf(const std::string& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return kit::replay::HashText(kit::replay::Fnv1a(bytes, text.size()));
}

// The course's and the start frame's fingerprints, worked out apart from the game: FNV-1a 64
// (offset cbf29ce484222325, prime 100000001b3) in three lines of Python, which give the
// published values for "", "a" and "foobar" as well.
const std::string kCourseHash = "fnv1a64:b222c04c20ed9c4d";
const std::string kStartFrame9300 = "9300\r\n";
const std::string kStartFrame9300Hash = "fnv1a64:a63180e82e7001be";

std::string CourseHash() { return kCourseHash; }

TEST(ReplayHash, IsFnv1a64AsPublished) {
    const std::pair<std::string, std::string> rows[] = {{"", "fnv1a64:cbf29ce484222325"},
                                                        {"a", "fnv1a64:af63dc4c8601ec8c"},
                                                        {"foobar", "fnv1a64:85944171f73967e8"},
                                                        {kCourse, kCourseHash},
                                                        {kStartFrame9300, kStartFrame9300Hash}};
    for (const auto& [text, hash] : rows) EXPECT_EQ(HashOf(text), hash) << text;
}

void WriteGame(const fs::path& dir) {
    fixtures::WriteGameData(dir);
    fixtures::WriteFile(dir / "data/NormalEventList.txt", kCourse);
    fixtures::WriteFile(dir / "data/ExtraEventList.txt", kCourse);
}

fixtures::Printed Check(const fs::path& dir, const fs::path& replay) {
    return fixtures::RunCommand("'" LORIMELL_SIM_PATH "' --dir '" + dir.string() + "' --replay '" + replay.string() +
                                "' 2>&1");
}

// The run: the course chosen on the title, then Escape in its first pass.
const std::string kGood = Header(1, CourseHash(), "none", "quit at pass 2") + "1 enter\n2 escape\n# end of replay\n";

struct ReplayRow {
    std::string name;
    std::string text;
    int exitCode;
    std::string line;  // what the one line printed contains
};

// Named in test listings by its name alone.
void PrintTo(const ReplayRow& row, std::ostream* out) { *out << row.name; }

class ReplayCheck : public ::testing::TestWithParam<ReplayRow> {};

TEST_P(ReplayCheck, AnswersWithItsExitCodeAndOneLine) {
    const ReplayRow& row = GetParam();
    fixtures::TempDir game;
    WriteGame(game.path());
    const fs::path replay = fixtures::TempFile(row.name + ".txt");
    fixtures::WriteFile(replay, row.text);
    const fixtures::Printed out = Check(game.path(), replay);
    EXPECT_EQ(out.exitCode, row.exitCode) << out.text;
    EXPECT_NE(out.text.find(row.line), std::string::npos) << out.text;
    EXPECT_EQ(out.text.find('\n'), out.text.size() - 1) << out.text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The good run as format 4 with its apples, and `speed` after them.
std::string Slow(const std::string& speed) {
    return Replaced(Replaced(kGood, "format 1", "format 4"), "1 enter\n", "# apples: 0\n" + speed + "1 enter\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReplayCheck,
    ::testing::Values(
        ReplayRow{"good", kGood, 0, "verified: quit at pass 2, as recorded"},
        ReplayRow{"longer_run_recorded", Replaced(kGood, "quit at pass 2", "quit at pass 9"), 1,
                  "differs from pass 2: it ended in quit at pass 2, not in quit at pass 9"},
        ReplayRow{"other_ending_recorded", Replaced(kGood, "quit at", "gameover at"), 1, "differs from pass 2"},
        ReplayRow{"drew_otherwise", Replaced(kGood, "2 escape", "2 escape # shown 0123456789abcdef"), 1,
                  "differs from pass 2: it drew otherwise"},
        ReplayRow{"newer_format", Replaced(kGood, "format 1", "format 6"), 2, "replay format 6 is newer"},
        // Format 5 names a course file given in the shipped one's place; before it no header may.
        ReplayRow{"custom_course_in_format_4",
                  Replaced(Slow(""), "data/NormalEventList.txt", "custom:NormalEventList.txt"), 2,
                  "line 3 is no header line"},
        ReplayRow{
            "custom_course_not_given",
            Replaced(Replaced(Slow(""), "format 4", "format 5"), "data/NormalEventList.txt", "custom:my course.txt"), 2,
            "the replay's course is the file my course.txt (" + kCourseHash + "): give it with --course"},
        // Format 2 counts the apples caught; a format-1 file with that line is no file this game wrote.
        ReplayRow{"apples_in_format_1", Replaced(kGood, "# end: ", "# apples: 0\n# end: "), 2,
                  "its header needs game, course, start frame, date and end, each once"},
        ReplayRow{"format_2_without_apples", Replaced(kGood, "format 1", "format 2"), 2,
                  "its header needs game, course, start frame, date, end and apples"},
        ReplayRow{"format_2", Replaced(Replaced(kGood, "format 1", "format 2"), "# end: ", "# apples: 0\n# end: "), 0,
                  "verified: quit at pass 2, as recorded"},
        // Format 4 names the speed of a run played below 100 %, one of the settings' own.
        ReplayRow{"format_4_at_half_speed", Slow("# speed: 50\n"), 0, "verified: quit at pass 2, as recorded"},
        ReplayRow{"format_4_at_full_speed", Slow(""), 0, "verified: quit at pass 2, as recorded"},
        ReplayRow{"speed_in_format_3", Replaced(Slow("# speed: 50\n"), "format 4", "format 3"), 2,
                  "line 8 is no header line"},
        ReplayRow{"speed_100", Slow("# speed: 100\n"), 2, "line 8 is no header line"},
        ReplayRow{"speed_below_50", Slow("# speed: 45\n"), 2, "line 8 is no header line"},
        ReplayRow{"speed_off_its_steps", Slow("# speed: 52\n"), 2, "line 8 is no header line"},
        ReplayRow{"speed_as_a_word", Slow("# speed: half\n"), 2, "line 8 is no header line"},
        ReplayRow{"speed_with_a_percent", Slow("# speed: 50%\n"), 2, "line 8 is no header line"},
        ReplayRow{"speed_twice", Slow("# speed: 50\n# speed: 50\n"), 2, "line 9 is no header line"},
        ReplayRow{"another_course", Replaced(kGood, CourseHash(), "fnv1a64:0000000000000000"), 2,
                  "belongs to another course file"},
        ReplayRow{"another_start_frame",
                  Replaced(kGood, "start frame: none",
                           "start frame: 9 from StartFrame.txt "
                           "fnv1a64:0000000000000000"),
                  2, "needs its own StartFrame.txt"},
        ReplayRow{"extra_course_locked",
                  Replaced(kGood, "normal data/NormalEventList.txt", "extra data/ExtraEventList.txt"), 2,
                  "the extra course opens only with UnlockExtraMode.txt"},
        ReplayRow{"cut_in_the_middle", kGood.substr(0, kGood.size() - 12), 2, "cut short"},
        ReplayRow{"cut_in_the_header", kGood.substr(0, 150), 2, "damaged replay"},
        ReplayRow{"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), 2, "not a replay"},
        ReplayRow{"empty", "", 2, "not a replay"},
        ReplayRow{"unknown_key", Replaced(kGood, "2 escape", "2 escapade"), 2, "unknown key 'escapade'"},
        ReplayRow{"header_twice", Replaced(kGood, "# date:", "# game: again\n# date:"), 2, "each once"},
        ReplayRow{"hostile_course_path", Replaced(kGood, "data/NormalEventList.txt", "/etc/passwd"), 2,
                  "is no header line"},
        ReplayRow{"pass_beyond_reason", Replaced(kGood, "2 escape", "99999999999 escape"), 2,
                  "holds what no replay holds"},
        ReplayRow{"huge", kGood + std::string(kit::replay::kMaxReplayBytes, '#'), 2, "cannot be read as a replay"}),
    fixtures::RowName());

// A run the runner plays at a speed of the settings, kept as the game keeps it: below 100 % its
// replay names the speed in a format an older game calls newer; either verifies like any other.
struct SpeedRow {
    const char* name;
    int speed;
    std::string firstLine;
    std::string speedLines;  // every line of the replay that names a speed
};

void PrintTo(const SpeedRow& row, std::ostream* out) { *out << row.name; }

class RecordedSpeed : public ::testing::TestWithParam<SpeedRow> {};

TEST_P(RecordedSpeed, IsNamedBelowFullSpeedAndVerifies) {
    const SpeedRow& row = GetParam();
    fixtures::TempDir game;
    WriteGame(game.path());
    const fs::path settings = fixtures::TempFile("settings.txt");
    fixtures::WriteFile(settings, "speed " + std::to_string(row.speed) + "\n");
    ASSERT_EQ(
        fixtures::RunSim(game.path(), "1 enter\n40 escape\n", 100, {"--settings", settings.string(), "--keep-replays"})
            .exitCode,
        0);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(game / "replays")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    const std::string text = fixtures::ReadFile(kept[0]);
    EXPECT_EQ(text.substr(0, text.find('\n')), row.firstLine);
    std::string speedLines;
    for (std::size_t at = text.find("# speed"); at != std::string::npos; at = text.find("# speed", at + 1))
        speedLines += text.substr(at, text.find('\n', at) - at + 1);
    EXPECT_EQ(speedLines, row.speedLines) << text;
    const fixtures::Printed out = Check(game.path(), kept[0]);
    EXPECT_EQ(out.exitCode, 0) << out.text;
    EXPECT_NE(out.text.find("verified: quit at pass 40, as recorded"), std::string::npos) << out.text;
}

INSTANTIATE_TEST_SUITE_P(Speeds, RecordedSpeed,
                         ::testing::Values(SpeedRow{"Half", 50, "# LORIMELL CATCH! replay, format 4", "# speed: 50\n"},
                                           SpeedRow{"NinetyFive", 95, "# LORIMELL CATCH! replay, format 4",
                                                    "# speed: 95\n"},
                                           SpeedRow{"Full", 100, "# LORIMELL CATCH! replay, format 2", ""}),
                         fixtures::RowName());

// Just before a course clears, with nothing left to catch: the closing texts come, and the run is
// cleared even though the player quits on them rather than going back to the title.
TEST(ReplayCheckCleared, ARunQuitOnTheClosingTextsIsCleared) {
    fixtures::TempDir game;
    WriteGame(game.path());
    fixtures::WriteFile(game / "StartFrame.txt", kStartFrame9300);
    const fs::path replay = fixtures::TempFile("cleared.txt");
    fixtures::WriteFile(
        replay, Header(1, CourseHash(), "9300 from StartFrame.txt " + kStartFrame9300Hash, "cleared at pass 1500") +
                    "1 enter\n2\n1500 escape\n# end of replay\n");
    const fixtures::Printed out = Check(game.path(), replay);
    EXPECT_EQ(out.exitCode, 0) << out.text;
    EXPECT_NE(out.text.find("verified: cleared at pass 1500"), std::string::npos) << out.text;
}

}  // namespace
