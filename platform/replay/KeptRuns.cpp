// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Reading the kept runs for the list and for the rule that keeps each course's best.
#include "platform/replay/KeptRuns.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/files/RegularFile.h"
#include "platform/replay/ReplayFit.h"

namespace kit::replay {
namespace {

namespace fs = std::filesystem;

constexpr long long kPassesPerSecond = 60;

std::string TroubleOfReading(ReplayTrouble trouble) {
    switch (trouble) {
        case ReplayTrouble::None:
            break;
        case ReplayTrouble::NotAReplay:
            return "not a replay";
        case ReplayTrouble::NewerFormat:
            return "from a newer game";
        case ReplayTrouble::Damaged:
            return "damaged";
    }
    return "";
}

std::string TroubleOfFolder(Misfit misfit) {
    switch (misfit) {
        case Misfit::None:
            break;
        case Misfit::NoCourse:
            return "its course is missing";
        case Misfit::OtherCourse:
        case Misfit::NoCustomCourse:
        case Misfit::CourseReplaced:
            return "another course file";
        case Misfit::OtherStartFrame:
            return "another StartFrame.txt";
        case Misfit::ExtraLocked:
            return "extra course locked";
    }
    return "";
}

KeptRun ReadKeptRun(const fs::path& path) {
    KeptRun run;
    run.name = path.filename().string();
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path.string().c_str(), static_cast<long long>(kMaxReplayBytes), &bytes)) {
        run.trouble = "cannot be read";
        return run;
    }
    const ReplayReading reading = ReadReplay(std::string(bytes.begin(), bytes.end()));
    if (!reading.replay) {
        run.trouble = TroubleOfReading(reading.trouble);
        return run;
    }
    run.header = reading.replay->header;
    run.trouble = TroubleOfFolder(FolderMisfit(*run.header));
    return run;
}

}  // namespace

bool BetterRun(const ReplayHeader& a, const ReplayHeader& b) {
    const bool aCleared = a.end == RunEnd::Cleared;
    const bool bCleared = b.end == RunEnd::Cleared;
    if (aCleared != bCleared) return aCleared;
    if (a.apples.value_or(0) != b.apples.value_or(0)) return a.apples.value_or(0) > b.apples.value_or(0);
    return a.date < b.date;
}

std::vector<KeptRun> ListKeptRuns() {
    std::vector<KeptRun> runs;
    std::error_code error;
    for (fs::directory_iterator it(kShelfFolder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) runs.push_back(ReadKeptRun(it->path()));
    // The dates are UTC and written alike, so their text sorts as they fall.
    std::sort(runs.begin(), runs.end(), [](const KeptRun& a, const KeptRun& b) {
        const std::string aDate = a.header ? a.header->date : "";
        const std::string bDate = b.header ? b.header->date : "";
        return aDate != bDate ? aDate > bDate : a.name > b.name;
    });
    // Only a run that can be watched here is any course's best, and never one taken over from a
    // replay, which is practice, nor one played below full speed, which is easier.
    std::map<std::string, KeptRun*> best;
    for (KeptRun& run : runs) {
        if (!run.header || !run.trouble.empty() || run.header->takenOver || run.header->speed) continue;
        KeptRun*& holder = best[run.header->course];
        if (!holder || BetterRun(*run.header, *holder->header)) holder = &run;
    }
    for (auto& [course, run] : best) run->best = true;
    return runs;
}

std::string ShortDate(const ReplayHeader& header) { return header.date.substr(0, 16); }

std::string RunLength(const ReplayHeader& header) {
    // Pass 1 is the title's choice; the run's own passes follow it.
    const long long seconds = std::max(0LL, header.endPass - 1) / kPassesPerSecond;
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace kit::replay
