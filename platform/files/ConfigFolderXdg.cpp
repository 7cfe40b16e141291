// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings folder on desktops that follow the XDG base directories.
#include "platform/files/ConfigFolder.h"

#include <cstdlib>

namespace kit {

std::string ConfigFolder() {
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/lorimell-catch";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/lorimell-catch";
    return "";
}

}  // namespace kit
