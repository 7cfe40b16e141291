// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The command line read wide and the starting console found, for a GUI exe on Windows.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/lifecycle/Console.h"

namespace kit {
namespace {

std::string Utf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string text(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    return text;
}

// A handle the program already has (its output sent to a file or a pipe), else the console of
// the process that started it.
HANDLE Destination(DWORD standard, bool* attached) {
    HANDLE handle = GetStdHandle(standard);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) return handle;
    if (!*attached) *attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!*attached) return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
}

void Write(HANDLE handle, const std::string& text) {
    if (text.empty() || handle == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

std::vector<std::string> ProgramArguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(Utf8(wide[i]));
    if (wide != nullptr) LocalFree(wide);
    return arguments;
}

void WriteToStartingConsole(const std::string& out, const std::string& err) {
    bool attached = false;
    Write(Destination(STD_OUTPUT_HANDLE, &attached), out);
    Write(Destination(STD_ERROR_HANDLE, &attached), err);
}

}  // namespace kit
