// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings folder on Windows: the player's roaming application data, as UTF-8.
#include "platform/files/ConfigFolder.h"

#include <windows.h>

#include <cstdlib>

namespace kit {

std::string ConfigFolder() {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (!appData || !*appData) return "";
    const int length = WideCharToMultiByte(CP_UTF8, 0, appData, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return "";
    std::string folder(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, appData, -1, folder.data(), length, nullptr, nullptr);
    folder.resize(static_cast<std::size_t>(length - 1));
    return folder + "\\lorimell-catch";
}

}  // namespace kit
