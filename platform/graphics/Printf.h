// printf-style formatting into a std::string, for the formatted-text operations.
#pragma once

#include <cstdarg>
#include <string>

namespace kit {

std::string FormatV(const char* format, std::va_list args);

}  // namespace kit
