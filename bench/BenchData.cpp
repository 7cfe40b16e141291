// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Data paths and file reading for the benchmarks.
#include "bench/BenchData.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace bench {

std::string DataPath(const char* relative) { return std::string(LORIMELL_REPO_DIR) + "/" + relative; }

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void Fail(const std::string& why) {
    std::fprintf(stderr, "benchmark set-up failed: %s\n", why.c_str());
    std::exit(1);
}

}  // namespace bench
