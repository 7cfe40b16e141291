// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fingerprints of the files a run depends on, and the check that a folder has the same ones.
#include "platform/replay/ReplayFit.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files/CustomFiles.h"
#include "platform/files/RegularFile.h"
#include "platform/replay/Fnv1a.h"

namespace kit::replay {
namespace {

CustomSlot SlotOf(const ReplayHeader& header) {
    return header.course == "extra" ? CustomSlot::ExtraCourse : CustomSlot::NormalCourse;
}

// The option that gives a file in the course's place, as the programs' command lines name it.
const char* OptionOf(const ReplayHeader& header) {
    return SlotOf(header) == CustomSlot::ExtraCourse ? "--extra-course" : "--course";
}

// The file the game reads for the replay's course here.
const char* PlayedCourseFile(const ReplayHeader& header) { return MappedDataPath(ShippedFileOf(SlotOf(header))); }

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
    const CustomSlot slot = SlotOf(header);
    if (IsCustomCourse(header) != !CustomFileOf(slot).empty())
        return IsCustomCourse(header) ? Misfit::NoCustomCourse : Misfit::CourseReplaced;
    const std::optional<std::uint64_t> course = HashOfFile(PlayedCourseFile(header));
    if (!course) return Misfit::NoCourse;
    if (*course != header.courseHash) return Misfit::OtherCourse;
    if (HashOfFile(kStartFramePath) != header.startFrameHash) return Misfit::OtherStartFrame;
    if (header.course == "extra" && !HashOfFile(kUnlockMarkerPath) && !MarkerReadsPresent(kUnlockMarkerPath))
        return Misfit::ExtraLocked;
    return Misfit::None;
}

std::string MisfitOfFolder(const ReplayHeader& header) {
    switch (FolderMisfit(header)) {
        case Misfit::None:
            break;
        case Misfit::NoCourse:
            return "this folder has no " + header.courseFile + ", the replay's course";
        case Misfit::OtherCourse:
            return "the replay belongs to another course file (" +
                   (IsCustomCourse(header) ? "the file given with " + std::string(OptionOf(header))
                                           : header.courseFile) +
                   " is " + HashText(HashOfFile(PlayedCourseFile(header)).value_or(0)) + " here, " +
                   HashText(header.courseHash) + " in the replay)";
        case Misfit::NoCustomCourse:
            return "the replay's course is the file " + header.courseFile.substr(std::strlen(kCustomCourseMark)) +
                   " (" + HashText(header.courseHash) + "): give it with " + OptionOf(header);
        case Misfit::CourseReplaced:
            return "the replay's course is the shipped " + header.courseFile + ", not the file given with " +
                   OptionOf(header);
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
