#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Prints the game's version, read from the one place it is set: project() in CMakeLists.txt.
# Usage: tools/lib/version.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
version=$(sed -n 's/^project(lorimell_catch VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }
echo "$version"
