#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and running the game need (only those missing),
# then configures the build folder. tools/test.sh adds what the tests, benchmarks and fuzzers need.
# Usage: tools/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh \
  g++ cmake pkg-config make \
  libsdl2-dev libfreetype-dev libpng-dev libmpg123-dev libfontconfig-dev libsoundtouch-dev \
  fonts-rocknroll

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
