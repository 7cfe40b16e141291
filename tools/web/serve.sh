#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Serves dist/web/ on this machine only, for playing the page locally: open the address it prints.
# Usage: tools/web/serve.sh [PORT]   (default 8000)
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f dist/web/index.html ] || { echo "No dist/web/ yet: run tools/web/build.sh first" >&2; exit 1; }
port=${1:-8000}
echo "Open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 --directory dist/web "$port"
