// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fuzzes the start-frame reading as the stage does it (first line, first number) against the
// C library's reading of the same text: the same number, or none when it does not fit an int.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "fuzz/MemFile.h"
#include "platform/Platform.h"
#include "stage/NumberFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = fuzz::MemFileWith(data, size);
    const FileHandle file = OpenDataFile(path.c_str(), 0);
    if (file == 0) std::abort();
    char line[256] = "";
    ReadDataLine(line, 255, file);
    CloseDataFile(file);

    int frame = 12345;
    const char* cursor = line;
    const bool read = ScanInt(cursor, frame);

    errno = 0;
    char* end = nullptr;
    const long long expected = std::strtoll(line, &end, 10);
    const bool fits = end != line && errno == 0 && expected >= INT_MIN && expected <= INT_MAX;
    if (read != fits) std::abort();
    if (read && (frame != expected || cursor != end)) std::abort();
    if (!read && (frame != 12345 || cursor != line)) std::abort();
    return 0;
}
