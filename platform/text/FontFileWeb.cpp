// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's font: the one file packed with it, cut down to the glyphs the game draws.
#include "platform/text/FontFile.h"

#include <sys/stat.h>

namespace kit::text {

std::string FindTextFontFile() {
    constexpr const char* kPackedFont = "/fonts/RocknRollOne-Regular.ttf";
    struct stat info {};
    return stat(kPackedFont, &info) == 0 ? kPackedFont : std::string();
}

}  // namespace kit::text
