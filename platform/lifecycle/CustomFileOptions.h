// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The options that put the player's own course and music files in the shipped ones' place,
// for the game's command line and lorimell-sim's alike.
#pragma once

#include <string>

#include "platform/files/CustomFiles.h"

namespace kit {

struct CustomFileOption {
    const char* name;  // "--course"
    CustomSlot slot;
    long long maxBytes;  // beyond this the file is no course or music the kit reads
};

// The option of that name, or null when `name` is none of them.
const CustomFileOption* FindCustomFileOption(const std::string& name);

// Puts `path` in the option's place; false, with "--course FILE: no such file", when the file
// cannot be read. A readable file is used as it is: the game skips what it cannot make out.
bool UseCustomFileOption(const std::string& name, const std::string& path, std::string* error);

}  // namespace kit
