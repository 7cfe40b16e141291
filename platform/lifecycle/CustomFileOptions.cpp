// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The table of the course and music options and the check of their files.
#include "platform/lifecycle/CustomFileOptions.h"

#include "platform/audio/SoundDecode.h"
#include "platform/replay/ReplayFit.h"

namespace kit {
namespace {

// A course must be no larger than a replay can fingerprint, or its runs could not be checked.
constexpr CustomFileOption kOptions[] = {
    {"--course", CustomSlot::NormalCourse, replay::kMaxDependedFileBytes},
    {"--extra-course", CustomSlot::ExtraCourse, replay::kMaxDependedFileBytes},
    {"--music", CustomSlot::StageMusic, static_cast<long long>(kMaxSoundFileBytes)},
};

}  // namespace

const CustomFileOption* FindCustomFileOption(const std::string& name) {
    for (const CustomFileOption& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

bool UseCustomFileOption(const std::string& name, const std::string& path, std::string* error) {
    const CustomFileOption* option = FindCustomFileOption(name);
    if (!option) return false;
    if (const std::string why = WhyUnusable(path.c_str(), option->maxBytes); !why.empty()) {
        *error = name + " " + path + ": " + why;
        return false;
    }
    UseCustomFile(option->slot, path);
    return true;
}

}  // namespace kit
