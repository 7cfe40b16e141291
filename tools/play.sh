#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Sets up and builds what is missing, then starts the game from the folder that holds data/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the game: whatever else build/ was configured with (tools/test.sh turns the tests on) is
# left as it is, so the two scripts share one build without undoing each other.
tools/setup.sh build
cmake --build build -j"$(nproc)" --target lorimell
exec build/lorimell
