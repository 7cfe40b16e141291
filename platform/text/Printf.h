// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// printf-style formatting into a std::string, for the formatted-text operations.
#pragma once

#include <cstdarg>
#include <string>

namespace kit {

std::string FormatV(const char* format, std::va_list args);

}  // namespace kit
