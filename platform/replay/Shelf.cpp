// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The replays kept in the folder replays/ beside the unlock marker (the page keeps its own copy
// of that folder in the browser's storage). Only files of the names this game gives its
// replays are ever deleted, and never a cleared run nor the best run of a course.
#include "platform/replay/Shelf.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/FileWriting.h"
#include "platform/replay/KeptRuns.h"

namespace kit::replay {
namespace {

namespace fs = std::filesystem;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes `word` off the front of `name` when it is there.
bool Take(std::string_view* name, std::string_view word) {
    if (!name->starts_with(word)) return false;
    name->remove_prefix(word.size());
    return true;
}

// Only "2026-12-14_21-30-00_normal_gameover.txt", maybe with "-N" before ".txt", is ours to let
// go; checked by hand, since a regular expression brings C++'s locales into the page.
bool IsUnclearedName(std::string_view name) {
    constexpr std::string_view kDate = "0000-00-00_00-00-00_";
    if (name.size() < kDate.size()) return false;
    for (std::size_t i = 0; i < kDate.size(); ++i)
        if (kDate[i] == '0' ? !IsDigit(name[i]) : name[i] != kDate[i]) return false;
    name.remove_prefix(kDate.size());
    if (!(Take(&name, "normal_") || Take(&name, "extra_")) || !(Take(&name, "gameover") || Take(&name, "quit")))
        return false;
    if (Take(&name, "-")) {
        const std::size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
        if (digits == 0) return false;
        name.remove_prefix(digits);
    }
    return name == ".txt";
}

void LetOldestGo(const fs::path& folder) {
    std::vector<fs::path> uncleared;
    for (const KeptRun& run : ListKeptRuns())
        if (IsUnclearedName(run.name) && !run.best) uncleared.push_back(folder / run.name);
    if (uncleared.size() <= static_cast<std::size_t>(kKeptRuns)) return;
    std::sort(uncleared.begin(), uncleared.end());
    std::error_code error;
    for (std::size_t i = 0; i + kKeptRuns < uncleared.size(); ++i) fs::remove(uncleared[i], error);
}

}  // namespace

std::string ReplayFileName(const ReplayHeader& header) {
    // "2026-12-14 21:30:00 UTC": no colon or blank in a file name, on any system.
    std::string date = header.date.substr(0, 19);
    std::replace(date.begin(), date.end(), ' ', '_');
    std::replace(date.begin(), date.end(), ':', '-');
    return date + "_" + header.course + "_" + RunEndName(header.end) + ".txt";
}

void KeepRun(const FinishedRun& run) {
    const fs::path folder = kShelfFolder;
    std::error_code error;
    fs::create_directory(folder, error);
    const std::string name = ReplayFileName(run.header);
    fs::path path = folder / name;
    // Two runs in one second: the later one gets a number.
    for (int n = 2; fs::exists(path, error) && n < 100; ++n)
        path = folder / (name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".txt");
    if (fs::exists(path, error) || !WriteWholeFile(path, run.text)) {
        fs::remove(path, error);
        return;
    }
    LetOldestGo(folder);
}

}  // namespace kit::replay
