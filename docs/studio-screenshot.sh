#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Takes docs/studio.png: the course studio in headless Chromium with the normal course open, an
# apple selected, the playhead just before it, the verdict and the preview. It builds nothing: run tools/web/build.sh first.
# Usage: docs/studio-screenshot.sh [WEB_DIR [OUT_FILE]]   (default dist/web and docs/studio.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=$(realpath "${1:-$root/dist/web}")
out=$(realpath -m "${2:-$root/docs/studio.png}")
[ -f "$web/studio.html" ] || {
  echo "studio-screenshot.sh: no studio.html in $web (run tools/web/build.sh first)" >&2
  exit 1
}
"$root/tools/install-packages.sh" chromium zopfli
modules=$("$root/tools/lib/npm-module.sh" puppeteer-core@24.43.1)
NODE_PATH="$modules/node_modules" node "$root/docs/studio-screenshot.cjs" "$web" "$out"
zopflipng -y -m "$out" "$out" >/dev/null
