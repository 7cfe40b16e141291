// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The bounded walk over the data folder.
#include "platform/files/DataScan.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace kit {
namespace {

// Entries directly in the folder have depth 0, so files up to three folders down are still found.
constexpr int kMaxDepth = 3;  // data/bgm/x.mp3 is one folder down
constexpr std::size_t kMaxEntries = 4096;

// Equal sizes fall back to the path, so the order never depends on how the disk lists the folder.
template <typename BySize>
std::vector<std::string> Ordered(std::vector<ScannedFile> files, BySize bySize) {
    std::sort(files.begin(), files.end(), [&](const ScannedFile& a, const ScannedFile& b) {
        return a.size != b.size ? bySize(a.size, b.size) : a.path < b.path;
    });
    std::vector<std::string> paths;
    for (ScannedFile& file : files) paths.push_back(std::move(file.path));
    return paths;
}

}  // namespace

std::vector<ScannedFile> ScanDataFiles(const std::string& folder, const std::vector<std::string>& extensions,
                                       std::size_t limit) {
    namespace fs = std::filesystem;
    std::vector<ScannedFile> found;
    std::error_code error;
    std::size_t entries = 0;
    // A folder that cannot be opened gives an empty list; an error midway ends the walk but keeps
    // what was found.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Folders and files of other kinds count as entries too.
        if (++entries > kMaxEntries || found.size() >= limit) break;
        // Has to come before the filters below: a folder usually leaves through `continue`, and
        // the increment would then enter it.
        if (it.depth() >= kMaxDepth) it.disable_recursion_pending();
        const std::string extension = it->path().extension().string();
        // The match is exact, with the dot and in the same case: ".mp3" does not find "x.MP3".
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        // On failure file_size returns the largest value, so such a file is listed with size 0
        // instead.
        const std::uintmax_t size = it->file_size(entryError);
        // Forward slashes, as the game names its files, so that the caches know them again.
        found.push_back({it->path().generic_string(), entryError ? 0 : size});
    }
    return found;
}

std::vector<std::string> SmallestFirst(std::vector<ScannedFile> files) {
    return Ordered(std::move(files), std::less<std::uintmax_t>());
}

std::vector<std::string> LargestFirst(std::vector<ScannedFile> files) {
    return Ordered(std::move(files), std::greater<std::uintmax_t>());
}

}  // namespace kit
