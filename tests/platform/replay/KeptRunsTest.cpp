// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The list of kept runs: newest first, each course's best marked (cleared before not cleared,
// then most apples, then the earliest, of the runs played at full speed) and kept beyond the limit
// of twenty, and every file that cannot be watched listed with why.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/CustomFiles.h"
#include "platform/replay/Fnv1a.h"
#include "platform/replay/KeptRuns.h"
#include "platform/replay/Shelf.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RowName.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using kit::replay::FinishedRun;
using kit::replay::KeptRun;
using kit::replay::ReplayHeader;
using kit::replay::RunEnd;

// The two courses differ in a single number, so their hashes differ and a run of one cannot pass
// for a run of the other.
constexpr const char* kNormal = "1,60,320,0,0,6\r\n";
constexpr const char* kExtra = "1,60,100,0,0,6\r\n";

// Gives each test its own directory with both course files and an empty replays folder. Run builds
// a replay in memory, and Put writes its text straight into the folder, bypassing KeepRun and its
// limit, for ListKeptRuns to read back.
class KeptRuns : public ::testing::Test {
protected:
    void SetUp() override {
        // ListKeptRuns and KeepRun take no directory, so the temporary one has to be the current
        // path before either is called.
        fs::current_path(dir_.path());
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", kNormal);
        fixtures::WriteFile(dir_ / "data/ExtraEventList.txt", kExtra);
        fixtures::WriteFile(dir_ / "UnlockExtraMode.txt", "");
        fs::create_directory(dir_ / "replays");
    }
    // Leaves the temporary directory before dir_ is destroyed, so the process does not remain in
    // it and the next test's back_ is the starting directory again.
    void TearDown() override { fs::current_path(back_); }

    // Hashes the raw bytes, the line ending included, so the text passed in must be exactly what
    // the course file holds.
    static std::uint64_t Hash(const std::string& text) {
        return kit::replay::Fnv1a(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    // Builds a run whose header matches the course file on disk, so by default it can be watched.
    // The text is made from the header at the end, so a test that changes the header afterwards
    // must build the text again. The minute orders the runs and must stay within 0 to 59, as it
    // goes into the date as it is: 5 becomes 21:05:00.
    static FinishedRun Run(const std::string& course, int minute, RunEnd end, long long apples, long long endPass = 600,
                           std::optional<int> speed = {}) {
        FinishedRun run;
        ReplayHeader& header = run.header;
        header.game = "lorimell-catch 0.0";
        header.course = course;
        header.courseFile = course == "extra" ? "data/ExtraEventList.txt" : "data/NormalEventList.txt";
        header.courseHash = Hash(course == "extra" ? kExtra : kNormal);
        header.date = "2026-12-14 21:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ":00 UTC";
        header.end = end;
        header.endPass = endPass;
        header.apples = apples;
        header.speed = speed;
        run.text = kit::replay::ReplayHeaderText(header) + "1 enter\n2 # shown 0000000000000000\n" +
                   kit::replay::kReplayClosingLine + "\n";
        return run;
    }
    // Writes run.text alone and ignores run.header, which is why tests can pass an empty header
    // with text of their own.
    void Put(const std::string& name, const FinishedRun& run) {
        fixtures::WriteFile(dir_ / "replays" / name, run.text);
    }

    // Set while the fixture is being constructed, before SetUp changes the current path.
    fs::path back_ = fs::current_path();
    fixtures::TempDir dir_;
};

TEST_F(KeptRuns, NewestFirstWithEachCoursesBestAndWhyOthersCannotBeWatched) {
    Put("a.txt", Run("normal", 5, RunEnd::Cleared, 50));
    Put("b.txt", Run("normal", 10, RunEnd::Cleared, 80, 9361));
    Put("c.txt", Run("normal", 20, RunEnd::GameOver, 200));
    Put("d.txt", Run("extra", 1, RunEnd::GameOver, 10));
    Put("e.txt", Run("extra", 2, RunEnd::Quit, 10));
    FinishedRun other = Run("normal", 30, RunEnd::Cleared, 300);
    // A hash that differs from the course file's. The run is cleared with 300 apples, more than
    // any other listed here, and still must not be marked best.
    other.header.courseHash = 1;
    other.text = kit::replay::ReplayHeaderText(other.header) + "1 enter\n" + kit::replay::kReplayClosingLine + "\n";
    Put("other-course.txt", other);
    Put("newer.txt", {{}, "# LORIMELL CATCH! replay, format 99\n"});
    // Cutting the text at 200 characters loses the closing line that marks a replay as complete.
    Put("damaged.txt", {{}, Run("normal", 40, RunEnd::Cleared, 400).text.substr(0, 200)});

    const std::vector<KeptRun> runs = kit::replay::ListKeptRuns();
    std::vector<std::string> names;
    for (const KeptRun& run : runs) names.push_back(run.name);
    // The dated runs come in the order of minutes 30, 20, 10, 5, 2 and 1. The newer and the
    // damaged file stand after all of them, although the damaged one was built with minute 40.
    EXPECT_EQ(names, (std::vector<std::string>{"other-course.txt", "c.txt", "b.txt", "a.txt", "e.txt", "d.txt",
                                               "newer.txt", "damaged.txt"}));
    auto find = [&](const std::string& name) {
        for (const KeptRun& run : runs)
            if (run.name == name) return run;
        return KeptRun{};
    };
    // Cleared beats more apples; among cleared runs more apples win; on a tie the earlier.
    for (const char* name : {"a.txt", "c.txt", "e.txt", "other-course.txt"}) EXPECT_FALSE(find(name).best) << name;
    EXPECT_TRUE(find("b.txt").best);
    // d.txt and e.txt both have 10 apples and neither cleared the course. A game over and a quit
    // rank alike, so minute 1 wins over minute 2.
    EXPECT_TRUE(find("d.txt").best);
    EXPECT_EQ(find("other-course.txt").trouble, "another course file");
    EXPECT_EQ(find("newer.txt").trouble, "from a newer game");
    EXPECT_EQ(find("damaged.txt").trouble, "damaged");
    EXPECT_EQ(find("b.txt").trouble, "");
    // 9360 passes after the title's choice at 60 a second: 156 seconds.
    EXPECT_EQ(kit::replay::RunLength(*find("b.txt").header), "2:36");
    // The short form drops the seconds and the time zone.
    EXPECT_EQ(kit::replay::ShortDate(*find("b.txt").header), "2026-12-14 21:10");
}

// A course's runs and which of them the list marks best, worked out by hand from the rule.
struct KeptRow {
    const char* name;  // the file's
    const char* course;
    int minute;
    RunEnd end;
    long long apples;
    // In percent, so 50 is half speed.
    std::optional<int> speed;  // none: full speed
};
struct BestCase {
    const char* name;
    std::vector<KeptRow> runs;
    // Compared as a whole, so the order counts across courses too: the extra run of minute 4 comes
    // before the normal run of minute 1.
    std::vector<std::string> best;  // newest first
};

// Named in test listings by its name alone.
void PrintTo(const BestCase& row, std::ostream* out) { *out << row.name; }

// Takes the directories and helpers from KeptRuns and adds just the parameter interface, since
// KeptRuns already brings in ::testing::Test and a second copy of that base would clash.
class BestRun : public KeptRuns, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestRun, IsPlayedAtFullSpeed) {
    for (const KeptRow& row : GetParam().runs)
        Put(row.name, Run(row.course, row.minute, row.end, row.apples, 600, row.speed));
    std::vector<std::string> best;
    for (const KeptRun& run : kit::replay::ListKeptRuns()) {
        // All the runs must be watchable, so that a missing best mark can come only from speed or
        // rank and not from trouble with the file.
        EXPECT_EQ(run.trouble, "") << run.name;
        if (run.best) best.push_back(run.name);
    }
    EXPECT_EQ(best, GetParam().best);
}

// In EachCourseApart the normal run at 50 is left out although it cleared with 90 apples. The
// other two normal runs tie at 7, so minute 1 wins over minute 3. The extra run at 90 is left out
// as well, which makes a quit with a single apple that course's best.
INSTANTIATE_TEST_SUITE_P(
    Table, BestRun,
    ::testing::Values(BestCase{"ClearedAtHalfSpeedLosesToAGameOverAtFull",
                               {{"slow.txt", "normal", 1, RunEnd::Cleared, 90, 50},
                                {"full.txt", "normal", 2, RunEnd::GameOver, 5, {}}},
                               {"full.txt"}},
                      BestCase{"MoreApplesAt95LoseToFewerAtFull",
                               {{"slow.txt", "normal", 1, RunEnd::GameOver, 50, 95},
                                {"full.txt", "normal", 2, RunEnd::GameOver, 10, {}}},
                               {"full.txt"}},
                      BestCase{"OnlySlowRunsHaveNoBest",
                               {{"half.txt", "normal", 1, RunEnd::Cleared, 90, 50},
                                {"slow.txt", "normal", 2, RunEnd::Quit, 10, 75}},
                               {}},
                      // The earlier of two equal full-speed runs, though a slow one between them caught more.
                      BestCase{"EachCourseApart",
                               {{"normal-1.txt", "normal", 1, RunEnd::GameOver, 7, {}},
                                {"normal-2.txt", "normal", 2, RunEnd::Cleared, 90, 50},
                                {"normal-3.txt", "normal", 3, RunEnd::GameOver, 7, {}},
                                {"extra-1.txt", "extra", 4, RunEnd::Quit, 1, {}},
                                {"extra-2.txt", "extra", 5, RunEnd::Cleared, 30, 90}},
                               {"extra-1.txt", "normal-1.txt"}}),
    fixtures::RowName());

TEST_F(KeptRuns, ACoursesBestIsKeptBeyondTheLimitOfTwenty) {
    kit::replay::KeepRun(Run("normal", 0, RunEnd::GameOver, 90));
    kit::replay::KeepRun(Run("normal", 1, RunEnd::GameOver, 5));
    // These twenty runs fill the limit by themselves, so the runs of minutes 0 and 1 can stay only
    // by being the best.
    for (int minute = 2; minute <= 21; ++minute) kit::replay::KeepRun(Run("normal", minute, RunEnd::Quit, 3));
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays")) kept.push_back(entry.path().filename());
    // 22 runs went in. The newest twenty stay and the best comes on top, which makes 21; just
    // minute 1 is removed.
    EXPECT_EQ(kept.size(), 21u);
    // The file name comes from the header: the date with dashes for its colons, then the course
    // and how the run ended.
    EXPECT_TRUE(fs::exists(dir_ / "replays/2026-12-14_21-00-00_normal_gameover.txt")) << "the best, oldest of all";
    EXPECT_FALSE(fs::exists(dir_ / "replays/2026-12-14_21-01-00_normal_gameover.txt")) << "the oldest but the best";
    EXPECT_TRUE(fs::exists(dir_ / "replays/2026-12-14_21-21-00_normal_quit.txt"));
}

TEST_F(KeptRuns, ASlowRunIsNotKeptBeyondTheLimitForItsApples) {
    // The same runs as in the test before, except that this one is played at half speed. It
    // therefore cannot be the best, and minute 1 with 5 apples takes that place ahead of the quits
    // with 3.
    kit::replay::KeepRun(Run("normal", 0, RunEnd::GameOver, 90, 600, 50));
    kit::replay::KeepRun(Run("normal", 1, RunEnd::GameOver, 5));
    for (int minute = 2; minute <= 21; ++minute) kit::replay::KeepRun(Run("normal", minute, RunEnd::Quit, 3));
    EXPECT_FALSE(fs::exists(dir_ / "replays/2026-12-14_21-00-00_normal_gameover.txt")) << "the oldest, though slow";
    EXPECT_TRUE(fs::exists(dir_ / "replays/2026-12-14_21-01-00_normal_gameover.txt")) << "the best at full speed";
    // Again the newest twenty and the best, though now the oldest run is the one removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "replays"), fs::directory_iterator()), 21);
}

}  // namespace

TEST_F(KeptRuns, ARunTakenOverIsListedWithItsOriginButNeverTheBest) {
    Put("watched.txt", Run("normal", 5, RunEnd::GameOver, 10));
    FinishedRun taken = Run("normal", 6, RunEnd::Cleared, 90);
    // Names the replay the run was taken from and the pass at which that happened. The text is
    // built again below because the file gets its contents from there.
    taken.header.takenOver = kit::replay::TakenOver{"watched.txt", 281};
    taken.text = kit::replay::ReplayHeaderText(taken.header) + "1 enter\n2 # shown 0000000000000000\n" +
                 kit::replay::kReplayClosingLine + "\n";
    Put("taken.txt", taken);
    EXPECT_EQ(taken.text.substr(0, taken.text.find('\n')), "# LORIMELL CATCH! replay, format 3");
    // The newline in front makes sure the text stands as a line of its own.
    EXPECT_NE(taken.text.find("\n# taken over: from watched.txt at pass 281\n"), std::string::npos) << taken.text;
    // The same run with two such lines is no replay this game wrote.
    const std::string twice = "# taken over: from watched.txt at pass 281\n";
    // replace() changes taken.text itself, so this has to come after taken.txt is written and
    // after the checks on its text.
    Put("twice.txt", {{}, taken.text.replace(taken.text.find(twice), twice.size(), twice + twice)});

    const std::vector<KeptRun> runs = kit::replay::ListKeptRuns();
    // Fatal on failure, because the runs are read by index from here on.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].name, "taken.txt");
    // Both the header and its takenOver are optional, so both are checked before the next line
    // dereferences them.
    ASSERT_TRUE(runs[0].header && runs[0].header->takenOver);
    EXPECT_EQ(*runs[0].header->takenOver, (kit::replay::TakenOver{"watched.txt", 281}));
    EXPECT_EQ(runs[0].trouble, "");
    // Cleared with more apples, yet practice: the run it was taken from stays the best.
    EXPECT_FALSE(runs[0].best);
    EXPECT_EQ(runs[1].name, "watched.txt");
    EXPECT_TRUE(runs[1].best);
    // Its date is that of taken.txt, yet as a damaged file it is listed after the dated runs.
    EXPECT_EQ(runs[2].name, "twice.txt");
    EXPECT_EQ(runs[2].trouble, "damaged");
}

// A run of a course file given in the normal course's place is listed like any other, and can be
// watched only while that same file is given again.
TEST_F(KeptRuns, ACustomCoursesRunIsWatchableOnlyWithItsFileGiven) {
    const std::string mine = "1,60,500,0,0,6\r\n";
    fixtures::WriteFile(dir_ / "mine.txt", mine);
    // The same bytes as the shipped normal course, and so the same hash, but under another name.
    fixtures::WriteFile(dir_ / "other.txt", kNormal);
    FinishedRun custom = Run("normal", 7, RunEnd::Cleared, 90);
    // The header marks a given file by this prefix and its file name, without the directory.
    custom.header.courseFile = "custom:mine.txt";
    custom.header.courseHash = Hash(mine);
    custom.text = kit::replay::ReplayHeaderText(custom.header) + "1 enter\n2 # shown 0000000000000000\n" +
                  kit::replay::kReplayClosingLine + "\n";
    Put("custom.txt", custom);
    Put("shipped.txt", Run("normal", 5, RunEnd::GameOver, 10));
    // Lists the runs anew at each call, so the results follow whichever course file is in use at
    // that moment.
    const auto troubles = [] {
        std::vector<std::string> found;
        for (const KeptRun& run : kit::replay::ListKeptRuns()) found.push_back(run.name + ": " + run.trouble);
        return found;
    };
    EXPECT_EQ(troubles(), (std::vector<std::string>{"custom.txt: another course file", "shipped.txt: "}));
    // While a file is given in its place, the shipped course is not the one in use, so the two
    // runs change places as to which can be watched.
    kit::UseCustomFile(kit::CustomSlot::NormalCourse, (dir_ / "mine.txt").string());
    EXPECT_EQ(troubles(), (std::vector<std::string>{"custom.txt: ", "shipped.txt: another course file"}));
    kit::UseCustomFile(kit::CustomSlot::NormalCourse, (dir_ / "other.txt").string());
    // other.txt hashes the same as the shipped course, yet shipped.txt still cannot be watched. A
    // matching hash is not enough; the header's course file has to match too.
    EXPECT_EQ(troubles(),
              (std::vector<std::string>{"custom.txt: another course file", "shipped.txt: another course file"}));
    // The choice of file is held outside the fixture, so it is undone here for the tests that run
    // later in the same process.
    kit::UseCustomFile(kit::CustomSlot::NormalCourse, "");
}
