#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Installs an npm package for the project's browser tools once, outside the clone (kept per
# version), and prints the folder whose node_modules holds it.
# Usage: tools/lib/npm-module.sh PACKAGE@VERSION
set -euo pipefail
package=$1
modules=${LORIMELL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorimell-catch}/npm/$package
if [ ! -f "$modules/.done" ]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  npm install --prefix "$modules" --no-audit --no-fund --silent "$package" >&2
  touch "$modules/.done"
fi
echo "$modules"
