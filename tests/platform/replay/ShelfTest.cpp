// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The replays kept in replays/: the last 20 runs and every cleared one, nothing else deleted,
// and a folder that cannot be written costs nothing but the replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/replay/Shelf.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using kit::replay::FinishedRun;
using kit::replay::RunEnd;

// KeepRun works in the working folder, as the game does.
class Shelf : public ::testing::Test {
protected:
    // The working folder belongs to the whole process, so it is moved for each test and moved back
    // in TearDown, which runs before dir_ is destroyed.
    void SetUp() override { fs::current_path(dir_.path()); }
    void TearDown() override { fs::current_path(back_); }

    // Gives a run whose date decides its age and file name: minute 5 becomes "2026-12-14 21:05:00
    // UTC" and is filed as 2026-12-14_21-05-00. The minute must stay within 0 to 59.
    static FinishedRun Run(int minute, RunEnd end, const std::string& course = "normal") {
        FinishedRun run;
        run.header.date = "2026-12-14 21:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ":00 UTC";
        run.header.course = course;
        run.header.end = end;
        run.text = "run at minute " + std::to_string(minute) + "\n";
        return run;
    }
    // A set, because a folder is listed in no particular order. Listing throws if replays/ does
    // not exist.
    std::set<std::string> Kept() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Read when the fixture is built, before SetUp moves away, so it still names the folder to
    // return to.
    fs::path back_ = fs::current_path();
    fixtures::TempDir dir_;
};

TEST_F(Shelf, KeepsTheLastTwentyRunsEveryClearedOneAndAnythingElse) {
    fs::create_directory(dir_ / "replays");
    fixtures::WriteFile(dir_ / "replays/my-best-run.txt", "mine\n");
    fixtures::WriteFile(dir_ / "replays/2026-01-01_00-00-00_normal_gameover.txt.bak", "mine too\n");
    // The cleared run is the oldest of all, so it would be the first to go if cleared runs counted
    // towards the twenty.
    kit::replay::KeepRun(Run(0, RunEnd::Cleared));
    // 21 uncleared runs, one too many. Odd minutes end in game over and even ones in quit, and
    // each third is on the extra course, so the limit is shared by all of these and not kept per
    // kind.
    for (int minute = 1; minute <= 21; ++minute)
        kit::replay::KeepRun(
            Run(minute, minute % 2 ? RunEnd::GameOver : RunEnd::Quit, minute % 3 ? "normal" : "extra"));

    const std::set<std::string> kept = Kept();
    // Twenty uncleared runs, the cleared one and the two files written by hand.
    EXPECT_EQ(kept.size(), 20u + 3u);
    EXPECT_TRUE(kept.count("2026-12-14_21-00-00_normal_cleared.txt")) << "a cleared run stays";
    EXPECT_FALSE(kept.count("2026-12-14_21-01-00_normal_gameover.txt")) << "the oldest of 21 runs goes";
    EXPECT_TRUE(kept.count("2026-12-14_21-02-00_normal_quit.txt"));
    EXPECT_TRUE(kept.count("2026-12-14_21-21-00_extra_gameover.txt"));
    EXPECT_TRUE(kept.count("my-best-run.txt"));
    EXPECT_TRUE(kept.count("2026-01-01_00-00-00_normal_gameover.txt.bak"));
    EXPECT_EQ(fixtures::ReadFile(dir_ / "replays/2026-12-14_21-21-00_extra_gameover.txt"), "run at minute 21\n");
}

TEST_F(Shelf, LetsGoOnlyOfTheNamesItGivesUnclearedRuns) {
    const struct {
        const char* name;
        // True if KeepRun may delete the file. A repeat number such as -2 or -17 is part of its
        // names; a bare dash, "-2a", an unknown course or a misshapen date is not.
        bool ours;
    } rows[] = {
        {"2026-01-01_00-00-00_normal_gameover.txt", true},   {"2026-01-01_00-00-01_extra_quit.txt", true},
        {"2026-01-01_00-00-02_normal_quit-2.txt", true},     {"2026-01-01_00-00-03_extra_gameover-17.txt", true},
        {"2026-01-01_00-00-04_normal_cleared.txt", false},   {"2026-01-01_00-00-05_hard_gameover.txt", false},
        {"2026-01-01_00-00-06_normal_gameover-.txt", false}, {"2026-01-01_00-00-07_normal_gameover-2a.txt", false},
        {"2026-01-01_00-00-08_normal_gameover.TXT", false},  {"2026-01-01_00-00-09_normal_quitgameover.txt", false},
        {"2026-01-01_00-00-10_normalgameover.txt", false},   {"2026-01-01 00-00-11_normal_gameover.txt", false},
        {"2026-1-01_00-00-12_normal_gameover.txt", false},   {"2026-01-01_00-00-1x_normal_gameover.txt", false},
        {"x026-01-01_00-00-14_normal_quit.txt", false},
    };
    fs::create_directory(dir_ / "replays");
    // The dates lie in January, before those Run gives, so age protects none of these files; the
    // name alone decides.
    for (const auto& row : rows) fixtures::WriteFile(dir_ / "replays" / row.name, "older than any run\n");
    // Exactly as many new runs as are kept: they fill the shelf, and each older file that counts
    // as a run is one too many.
    for (int minute = 1; minute <= kit::replay::kKeptRuns; ++minute) kit::replay::KeepRun(Run(minute, RunEnd::Quit));

    const std::set<std::string> kept = Kept();
    for (const auto& row : rows) EXPECT_EQ(kept.count(row.name), row.ours ? 0u : 1u) << row.name;
}

TEST_F(Shelf, TwoRunsInOneSecondAreBothKept) {
    kit::replay::KeepRun(Run(5, RunEnd::GameOver));
    kit::replay::KeepRun(Run(5, RunEnd::GameOver));
    // The first run keeps the plain name and the second gets -2 before the extension. Without the
    // number it would overwrite the first.
    EXPECT_EQ(Kept(), (std::set<std::string>{"2026-12-14_21-05-00_normal_gameover.txt",
                                             "2026-12-14_21-05-00_normal_gameover-2.txt"}));
}

TEST_F(Shelf, AFolderThatCannotBeWrittenCostsOnlyTheReplay) {
    // A plain file already has the name, so the folder can be neither created nor written into.
    fixtures::WriteFile(dir_ / "replays", "a file where the folder would be\n");
    // Must return quietly; an exception escaping from here would fail the test.
    kit::replay::KeepRun(Run(5, RunEnd::GameOver));
    EXPECT_EQ(fixtures::ReadFile(dir_ / "replays"), "a file where the folder would be\n");
}

}  // namespace
