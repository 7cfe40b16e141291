// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Font file lookup on Windows, which has no fontconfig: the game ships its font beside the
// executable.
#include "platform/text/FontFile.h"

#include <windows.h>

#include <vector>

namespace kit::text {

// UTF-8, since SDL opens files by UTF-8 names through the wide API: the game's folder may
// have any letters in its name.
std::string FindTextFontFile() {
    std::vector<wchar_t> module(MAX_PATH);
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size()))) == module.size())
        module.resize(module.size() * 2);
    if (length == 0) return {};
    std::wstring path(module.data(), length);
    path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"RocknRollOne-Regular.ttf";
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(bytes - 1));
    return utf8;
}

}  // namespace kit::text
