// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// File identity on Windows. stat there has no inode and whole-second times, so the volume's
// serial number, the file index and the last-write time (100 ns steps) come from the file's
// own handle instead.
#include "platform/files/FileIdentity.h"

#include <windows.h>

#include "platform/files/WidePath.h"

namespace kit {

bool IdentityOf(const std::string& path, FileIdentity* out) {
    const std::wstring wide = WidePath(path.c_str());
    if (wide.empty()) return false;
    // No access rights are asked for: reading the attributes does not stop anyone writing.
    const HANDLE file = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
                    !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    if (!ok) return false;
    const auto join = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
    *out = {
        info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
        static_cast<std::int64_t>(join(info.nFileSizeHigh, info.nFileSizeLow)),
        static_cast<std::int64_t>(join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)) * 100};
    return true;
}

}  // namespace kit
