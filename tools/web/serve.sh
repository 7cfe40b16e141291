#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Serves dist/web/ on this machine only, with gzip and the types a real host sends (serve.cjs),
# for playing the page locally: open the address it prints.
# Usage: tools/web/serve.sh [PORT]   (default 8000)
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f dist/web/index.html ] || { echo "No dist/web/ yet: run tools/web/build.sh first" >&2; exit 1; }
port=${1:-8000}
command -v node >/dev/null || tools/install-packages.sh nodejs
exec node tools/web/serve.cjs dist/web "$port"
