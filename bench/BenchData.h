// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Where the benchmarks find the game's data, wherever they are started from.
#pragma once

#include <string>
#include <vector>

namespace bench {

// `relative` (e.g. "data/image/apple.png") inside the repository the benchmarks were built from.
std::string DataPath(const char* relative);
// The whole file, or empty when it cannot be read.
std::vector<unsigned char> ReadFile(const std::string& path);
// Stops the run with a message: a benchmark without its data measures nothing.
[[noreturn]] void Fail(const std::string& why);

}  // namespace bench
