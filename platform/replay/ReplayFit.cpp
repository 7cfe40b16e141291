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

std::string MisfitOfFolder(const ReplayHeader& header) {
    const std::optional<std::uint64_t> course = HashOfFile(header.courseFile.c_str());
    if (!course) return "this folder has no " + header.courseFile + ", the replay's course";
    if (*course != header.courseHash)
        return "the replay belongs to another course file (" + header.courseFile + " is " + HashText(*course) +
               " here, " + HashText(header.courseHash) + " in the replay)";
    const std::optional<std::uint64_t> startFrame = HashOfFile(kStartFramePath);
    if (startFrame != header.startFrameHash)
        return header.startFrameHash
                   ? std::string("the replay starts at frame ") + std::to_string(header.startFrame) +
                         ": it needs its own " + kStartFramePath + " in this folder"
                   : std::string("the replay starts at the beginning: move ") + kStartFramePath + " out of this folder";
    if (header.course == "extra" && !HashOfFile(kUnlockMarkerPath))
        return std::string("the extra course opens only with ") + kUnlockMarkerPath + " in this folder";
    return "";
}

}  // namespace kit::replay
