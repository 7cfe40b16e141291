#!/usr/bin/env bash
# Sets up and builds what is missing, then runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build -DLORIMELL_BENCH=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"
