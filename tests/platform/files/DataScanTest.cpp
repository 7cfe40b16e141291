// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The start-up walk over the data folder: the files of a kind, a few folders deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/DataScan.h"
#include "tests/support/Fixtures.h"

namespace {

// Runs the folder scan on a small tree in a temporary folder, then the two orderings on hand-made
// lists of path and size, which need no files.
TEST(DataScan, FindsFilesOfAKindAndStaysShallow) {
    fixtures::TempDir dir;
    fixtures::WriteFile(dir / "data/bgm/song.mp3", "123");
    fixtures::WriteFile(dir / "data/sound/hit.wav", "1");
    fixtures::WriteFile(dir / "data/sound/notes.txt", "1");
    fixtures::WriteFile(dir / "data/a/b/c/d/deep.mp3", "1");  // too deep to be looked for
    auto found = kit::ScanDataFiles((dir / "data").string(), {".mp3", ".wav"}, 10);
    // Sorted by path so the indexes below hold whatever order the scan returns.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, (dir / "data/bgm/song.mp3").string());
    EXPECT_EQ(found[0].size, 3u);
    EXPECT_EQ(found[1].path, (dir / "data/sound/hit.wav").string());
    // Two files match, so a limit of 1 has to cut the list.
    EXPECT_EQ(kit::ScanDataFiles((dir / "data").string(), {".mp3", ".wav"}, 1).size(), 1u);
    EXPECT_TRUE(kit::ScanDataFiles((dir / "missing").string(), {".mp3"}, 10).empty());
}

TEST(DataScan, WarmsUpTheSmallestFirstThenByName) {
    const std::vector<std::string> order =
        kit::SmallestFirst({{"b.mp3", 20}, {"c.wav", 5}, {"a.png", 20}, {"d.mp3", 0}});
    // The two files of size 20 tie and go by name, a.png before b.mp3, though they were given the
    // other way round.
    EXPECT_EQ(order, (std::vector<std::string>{"d.mp3", "c.wav", "a.png", "b.mp3"}));
}

TEST(DataScan, WarmsUpTheLargestFirstThenByName) {
    const std::vector<std::string> order =
        kit::LargestFirst({{"b.png", 20}, {"c.png", 5}, {"a.png", 20}, {"d.png", 0}});
    // Only the sizes run downwards; the tie at 20 still goes by rising name.
    EXPECT_EQ(order, (std::vector<std::string>{"a.png", "b.png", "c.png", "d.png"}));
}

}  // namespace
