#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Fails when a C++ file of the repository does not follow .clang-format, and names it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh clang-format-14
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
