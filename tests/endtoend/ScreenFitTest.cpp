// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Every text of the kit's screens stays inside its panel: drawn by lorimell-sim at the game's
// size in the machine's font, the panel's frame is whole, so no text ran over it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/replay/Fnv1a.h"
#include "platform/replay/ReplayFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"

namespace {

// The panel as the settings screen shows it: its frame is 3 pixels wide.
constexpr int kLeft = 80;
constexpr int kTop = 40;
constexpr int kRight = 560;
constexpr int kBottom = 440;
constexpr int kFrameWidth = 3;

struct Page {
    const char* name;
    std::string script;  // its last pass shows the page
    long long shotPass;
    bool keptRuns = false;  // a dozen kept runs, good and bad, to list
    bool slowRuns = false;  // the good ones played at the slowest speed
};

// Named in test listings by its name alone.
void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

constexpr const char* kOpenReplays =
    "10 tap f1\n11 tap down\n13 tap down\n15 tap down\n17 tap down\n19 tap down\n21 tap down\n22 tap enter\n";

const Page kPages[] = {
    {"Settings", "10 tap f1\n", 12},
    {"Keys", "10 tap f1\n11 tap down\n13 tap down\n15 tap down\n16 tap enter\n", 18},
    {"WaitingForAKey", "10 tap f1\n11 tap down\n13 tap down\n15 tap down\n16 tap enter\n18 tap down\n20 tap enter\n",
     22},
    {"KeysOfOk",
     "10 tap f1\n11 tap down\n13 tap down\n15 tap down\n16 tap enter\n18 tap down\n20 tap down\n22 tap down\n24 tap "
     "down\n",
     26},
    {"Replays", kOpenReplays, 24, true},
    {"EmptyReplays", kOpenReplays, 24},
    // Down to "Back", below the twelve runs: the list has scrolled.
    {"ReplaysScrolled",
     std::string(kOpenReplays) + "26 tap down\n28 tap down\n30 tap down\n32 tap down\n34 tap down\n36 tap down\n38 tap "
                                 "down\n40 tap down\n42 tap down\n44 tap down\n46 tap down\n48 tap down\n50 tap down\n",
     54, true},
    {"SlowReplays", kOpenReplays, 24, true, true},
};

// A run of each ending and length, and files that cannot be watched, with long names. The runs
// are of the folder's own course, so that the list shows them in all their columns.
void WriteKeptRuns(const std::filesystem::path& dir, bool slow) {
    const std::string course = "a,60,20,0,0,6\r\n";
    fixtures::WriteFile(dir / "data/NormalEventList.txt", course);
    const std::string courseHash =
        kit::replay::HashText(kit::replay::Fnv1a(reinterpret_cast<const std::uint8_t*>(course.data()), course.size()));
    const std::string good = std::string("# LORIMELL CATCH! replay, format ") + (slow ? "4" : "2") +
                             "\n# game: lorimell-catch 0.0\n# course: normal data/NormalEventList.txt " + courseHash +
                             "\n# start frame: none\n# date: 2026-12-14 21:30:00 UTC\n";
    const char* ends[] = {"gameover at pass 9999999", "cleared at pass 9361", "quit at pass 2"};
    for (int i = 0; i < 9; ++i)
        fixtures::WriteFile(dir / "replays" / ("run-" + std::to_string(i) + ".txt"),
                            good + "# end: " + ends[i % 3] + "\n# apples: " + std::to_string(i * 1111111) +
                                (slow ? "\n# speed: 50" : "") + "\n1 enter\n# end of replay\n");
    fixtures::WriteFile(dir / "replays/a-damaged-replay-with-a-very-long-name-indeed.txt", good);
    fixtures::WriteFile(dir / "replays/2026-12-14_21-30-00_normal_gameover-from-a-newer-game.txt",
                        "# LORIMELL CATCH! replay, format 99\n");
    fixtures::WriteFile(dir / "replays/notes.txt", "not a replay\n");
}

class ScreenFit : public ::testing::TestWithParam<Page> {
protected:
    void SetUp() override { fixtures::WriteGameData(dir_.path()); }

    fixtures::TempDir dir_;
    fixtures::TempDir out_;
};

TEST_P(ScreenFit, ItsTextsStayInsideThePanel) {
    const Page& page = GetParam();
    if (page.keptRuns) WriteKeptRuns(dir_.path(), page.slowRuns);
    const std::string shot = (out_ / "page.png").string();
    ASSERT_EQ(fixtures::RunSim(dir_.path(), page.script, page.shotPass + 1,
                               {"--shot", std::to_string(page.shotPass) + ":" + shot})
                  .exitCode,
              0);
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 480);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFFu; };
    // The frame's colour where no text comes near: its top-left corner.
    const std::uint32_t frame = at(kLeft, kTop);
    int crossed = 0;
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = kLeft; x < kRight; ++x) {
            const bool onFrame = x < kLeft + kFrameWidth || x >= kRight - kFrameWidth || y < kTop + kFrameWidth ||
                                 y >= kBottom - kFrameWidth;
            if (onFrame && at(x, y) != frame) {
                if (crossed++ == 0) ADD_FAILURE() << "a text crosses the frame at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_EQ(crossed, 0) << "pixels of the frame drawn over";
}

INSTANTIATE_TEST_SUITE_P(KitScreens, ScreenFit, ::testing::ValuesIn(kPages), fixtures::RowName{});

}  // namespace
