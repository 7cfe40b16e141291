// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fingerprints of the files a run depends on, and the check that a folder has the same ones.
#include "platform/replay/ReplayFit.h"

#include <cstdlib>
#include <vector>

#include "platform/files/RegularFile.h"
#include "platform/replay/Fnv1a.h"

namespace kit::replay {
namespace {

constexpr long long kMaxDependedFileBytes = 64 * 1024 * 1024;

}  // namespace

std::optional<std::uint64_t> HashOfFile(const char* path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path, kMaxDependedFileBytes, &bytes)) return std::nullopt;
    return Fnv1a(bytes.data(), bytes.size());
}

long long StartFrameOfFile(const char* path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path, 4096, &bytes)) return 0;
    bytes.push_back(0);
    return std::strtoll(reinterpret_cast<const char*>(bytes.data()), nullptr, 10);
}

Misfit FolderMisfit(const ReplayHeader& header) {
    const std::optional<std::uint64_t> course = HashOfFile(header.courseFile.c_str());
    if (!course) return Misfit::NoCourse;
    if (*course != header.courseHash) return Misfit::OtherCourse;
    if (HashOfFile(kStartFramePath) != header.startFrameHash) return Misfit::OtherStartFrame;
    if (header.course == "extra" && !HashOfFile(kUnlockMarkerPath)) return Misfit::ExtraLocked;
    return Misfit::None;
}

std::string MisfitOfFolder(const ReplayHeader& header) {
    switch (FolderMisfit(header)) {
        case Misfit::None:
            break;
        case Misfit::NoCourse:
            return "this folder has no " + header.courseFile + ", the replay's course";
        case Misfit::OtherCourse:
            return "the replay belongs to another course file (" + header.courseFile + " is " +
                   HashText(HashOfFile(header.courseFile.c_str()).value_or(0)) + " here, " +
                   HashText(header.courseHash) + " in the replay)";
        case Misfit::OtherStartFrame:
            return header.startFrameHash
                       ? std::string("the replay starts at frame ") + std::to_string(header.startFrame) +
                             ": it needs its own " + kStartFramePath + " in this folder"
                       : std::string("the replay starts at the beginning: move ") + kStartFramePath +
                             " out of this folder";
        case Misfit::ExtraLocked:
            return std::string("the extra course opens only with ") + kUnlockMarkerPath + " in this folder";
    }
    return "";
}

}  // namespace kit::replay
