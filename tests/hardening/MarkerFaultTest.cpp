// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The unlock marker that cannot be written or read: a finished course still shows its ending
// and returns to the title, where "EXTRA START" simply stays locked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"

namespace {

namespace fs = std::filesystem;
using fixtures::CountTrace;

// Starting at the clear cue with no apples, the ending lets Enter back to the title well before
// pass 1400; there Down and Enter try "EXTRA START" in pass 1407.
const std::string kFinishThenTryExtra = "1 enter\n2\n1400 enter\n1401\n1405 down\n1406\n1407 enter\n1408\n";
constexpr long long kPasses = 1410;

struct MarkerRow {
    const char* name;
    std::function<void(const fs::path& dir)> damage;
    bool unlocks;            // the marker was written and opens for reading
    bool needsOrdinaryUser;  // permission bits only stop a user who is not root
};

void PrintTo(const MarkerRow& row, std::ostream* out) { *out << row.name; }

fs::path Marker(const fs::path& dir) { return dir / "UnlockExtraMode.txt"; }

const MarkerRow kRows[] = {
    {"Writable", [](const fs::path&) {}, true, false},
    {"MarkerIsAFolder", [](const fs::path& dir) { fs::create_directory(Marker(dir)); }, false, false},
    {"MarkerPointsIntoAMissingFolder",
     [](const fs::path& dir) { fs::create_symlink(dir / "gone/marker", Marker(dir)); }, false, false},
    {"MarkerIsAPipe", [](const fs::path& dir) { ASSERT_EQ(mkfifo(Marker(dir).c_str(), 0644), 0); }, false, false},
    {"MarkerIsASymlinkLoop", [](const fs::path& dir) { fs::create_symlink(Marker(dir), Marker(dir)); }, false, false},
    {"ReadOnlyWorkingFolder",
     [](const fs::path& dir) {
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
     },
     false, true},
    {"UnreadableMarker",
     [](const fs::path& dir) {
         fixtures::WriteFile(Marker(dir), "");
         fs::permissions(Marker(dir), fs::perms::none);
         fs::permissions(dir, fs::perms::all);
     },
     false, true},
};

class MarkerFault : public ::testing::TestWithParam<MarkerRow> {
protected:
    void SetUp() override {
        fixtures::WriteGameData(dir_.path());
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", "m,0,no apples\r\n");
        fixtures::WriteFile(dir_ / "StartFrame.txt", "9380\r\n");
        // Another user must be able to come in and read the data.
        fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    }
    fixtures::TempDir dir_;
};

TEST_P(MarkerFault, EndingAndTitleCarryOn) {
    const MarkerRow& row = GetParam();
    row.damage(dir_.path());
    const auto run =
        fixtures::RunSim(dir_.path(), kFinishThenTryExtra, kPasses, {}, {.unprivileged = row.needsOrdinaryUser});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.trace.back(), std::to_string(kPasses) + " exit 0");
    fixtures::SimRun finishing = run;  // up to the try at "EXTRA START", which may start a course
    finishing.trace.resize(static_cast<std::size_t>(
        std::find_if(run.trace.begin(), run.trace.end(),
                     [](const std::string& line) { return std::atoll(line.c_str()) >= 1407; }) -
        run.trace.begin()));
    EXPECT_EQ(CountTrace(finishing, "start data/sound/clear.mp3"), 1);
    EXPECT_EQ(CountTrace(finishing, "start data/bgm/ending.mp3"), 1);
    EXPECT_EQ(CountTrace(finishing, "start data/bgm/title.mp3"), 2) << "back on the title";
    const char* expected = row.unlocks ? "start data/sound/decision.mp3" : "start data/sound/cancel.mp3";
    EXPECT_EQ(CountTrace(run, "1407 " + std::string(expected)), 1) << expected;
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkerFault, ::testing::ValuesIn(kRows), fixtures::RowName());

}  // namespace
