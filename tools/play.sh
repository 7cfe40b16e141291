#!/usr/bin/env bash
# Sets up and builds what is missing, then starts the game from the folder that holds data/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game and its tools only: the tests' packages are tools/test.sh's business.
tools/setup.sh build -DLORIMELL_TESTS=OFF -DLORIMELL_BENCH=OFF
exec build/lorimell
