// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Font file lookup: where Debian's fonts-rocknroll puts it, else through fontconfig.
#include "platform/text/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace kit::text {
namespace {

// The package depends on fonts-rocknroll, whose file is here. Asking fontconfig instead reads
// and parses its whole configuration, which took longer than the rest of the runner's start.
constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf";

// The file fontconfig matches for `family`; empty unless its family name starts with
// `requiredFamily` (fontconfig always answers with something, however far off).
std::string MatchFile(const char* family, const char* requiredFamily) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return {};
    std::string file;
    FcChar8* path = nullptr;
    FcChar8* matchedFamily = nullptr;
    const bool familyOk =
        !requiredFamily ||
        (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
         std::strncmp(reinterpret_cast<const char*>(matchedFamily), requiredFamily, std::strlen(requiredFamily)) == 0);
    if (familyOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
    return file;
}

}  // namespace

std::string FindTextFontFile() {
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(kPackagedFont, unreadable)) return kPackagedFont;
    if (!FcInit()) return {};
    std::string file = MatchFile("RocknRoll One", "RocknRoll One");
    if (file.empty()) file = MatchFile("sans-serif", nullptr);
    // Only the path is kept; fontconfig's caches would otherwise outlive the program's use.
    FcFini();
    return file;
}

}  // namespace kit::text
