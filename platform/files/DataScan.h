// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Finding the data folder's files of a kind, for the decode caches' warm-up at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

struct ScannedFile {
    std::string path;
    std::uintmax_t size = 0;
};

// Regular files under `folder` whose names end in one of `extensions`, at most `limit` of
// them. The walk stays a few folders deep and looks at a bounded number of entries, so a
// data folder that is a link to somewhere huge cannot turn start-up into a disk crawl.
std::vector<ScannedFile> ScanDataFiles(const std::string& folder, const std::vector<std::string>& extensions,
                                       std::size_t limit);
// The files' paths in the order a warm-up decodes them: the smallest first (then by name), so
// that the most files are ready soonest, the effects a scene loads with its music among them.
std::vector<std::string> SmallestFirst(std::vector<ScannedFile> files);
// The other way round: the largest first (then by name).
std::vector<std::string> LargestFirst(std::vector<ScannedFile> files);

}  // namespace kit
