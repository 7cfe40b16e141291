// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The table of the session's own files and the name mapping the kit's loaders go through.
#include "platform/files/CustomFiles.h"

#include <array>
#include <cstring>

#include "platform/Platform.h"
#include "platform/files/RegularFile.h"

namespace kit {
namespace {

// Pairs each slot with a shipped name and an optional replacement path, two arrays indexed by the
// slot's enum value, so the order here must match CustomSlot. An empty replacement means the
// shipped file stays in use.
constexpr std::array<const char*, 3> kShippedFiles = {"data/NormalEventList.txt", "data/ExtraEventList.txt",
                                                      "data/bgm/stage.mp3"};

std::array<std::string, kShippedFiles.size()>& Given() {
    static std::array<std::string, kShippedFiles.size()> given;
    return given;
}

std::size_t IndexOf(CustomSlot slot) { return static_cast<std::size_t>(slot); }

}  // namespace

const char* ShippedFileOf(CustomSlot slot) { return kShippedFiles[IndexOf(slot)]; }

std::string WhyUnusable(const char* path, long long maxBytes) {
    long long size = 0;
    const int fd = OpenRegularFile(path, &size);
    // Opening comes first; the path's kind is looked up only after a failure, to choose the
    // wording.
    if (fd >= 0) {
        CloseFile(fd);
        // A file of exactly maxBytes passes. The shift gives whole MiB, rounded down: 8388608
        // reads as 8.
        return size > maxBytes ? "larger than the " + std::to_string(maxBytes >> 20) + " MiB the game reads" : "";
    }
    switch (GetPathKind(path)) {
        case kPathMissing:
            return "no such file";
        case kPathRegularFile:
            return "cannot be read";
        default:
            return "not a regular file (a folder, a pipe or a device)";
    }
}

// The path is stored unchecked; an empty one brings the shipped file back.
void UseCustomFile(CustomSlot slot, const std::string& path) { Given()[IndexOf(slot)] = path; }

const std::string& CustomFileOf(CustomSlot slot) { return Given()[IndexOf(slot)]; }

bool AnyCustomFile() {
    for (const std::string& path : Given())
        if (!path.empty()) return true;
    return false;
}

const char* MappedDataPath(const char* path) {
    if (!path) return path;
    // Only an exact spelling matches, so "./data/bgm/stage.mp3" passes through unchanged. A
    // replacement's pointer belongs to the table and holds only until that slot is set again.
    for (std::size_t i = 0; i < kShippedFiles.size(); ++i)
        if (!Given()[i].empty() && std::strcmp(path, kShippedFiles[i]) == 0) return Given()[i].c_str();
    return path;
}

}  // namespace kit
