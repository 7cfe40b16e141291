// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// busy-folder DIR [miss]: writes a game folder holding the busy course, for lorimell-sim runs.
#include <cstdio>
#include <cstring>

#include "bench/BusyCourse.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "miss") != 0)) {
        std::fprintf(stderr, "usage: busy-folder DIR [miss]\n");
        return 2;
    }
    bench::WriteGameFolder(argv[1], bench::BusyCourse(argc == 3));
    return 0;
}
