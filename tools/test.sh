#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Sets up and builds what is missing, then runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# What only the tests, benchmarks and fuzzers need: GoogleTest, Google Benchmark and the SDL
# libraries it compares against, a virtual display and its tools, a fallback font, clang's libFuzzer,
# the encoders the sound tests make their fixtures with, and fontconfig's fc-match, which names the
# font file the text tests hand ImageMagick, and node for the course studio's own JavaScript.
tools/install-packages.sh \
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  xvfb xdotool x11-utils imagemagick evilwm fonts-dejavu-core \
  clang-14 libclang-rt-14-dev \
  lame sox libsox-fmt-mp3 mpg123 fontconfig nodejs
tools/setup.sh build -DLORIMELL_TESTS=ON -DLORIMELL_BENCH=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
