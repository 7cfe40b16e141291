// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Windows only: the game's UTF-8 names as Windows' wide API takes them.
#pragma once

#include <string>

namespace kit {

// The UTF-16 form of a UTF-8 name; empty for an empty or malformed one.
std::wstring WidePath(const char* utf8);

}  // namespace kit
