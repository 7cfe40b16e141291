#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Measures the page as a new player on a phone meets it: Lighthouse 12 (from npm, kept outside
# the clone like the tests' puppeteer) in its mobile setting (slow 4G, a CPU four times slower)
# on Debian's Chromium, against dist/web/ served from 127.0.0.1 with gzip (serve.cjs). A
# measurement to run by hand (docs/performance.md), not a test.
# Usage: tools/web/lighthouse.sh [REPORT.json]   (run tools/web/build.sh first)
# LIGHTHOUSE_FLAGS adds options of Lighthouse's own: --save-assets keeps the trace beside the report.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f dist/web/lorimell.wasm ] || { echo "No dist/web/ yet: run tools/web/build.sh first" >&2; exit 1; }
report=$(realpath -m "${1:-$(mktemp -d)/lighthouse.json}")

packages=(chromium)
command -v npm >/dev/null || packages+=(npm)
tools/install-packages.sh "${packages[@]}"
lighthouse=lighthouse@12
modules=$(tools/lib/npm-module.sh "$lighthouse")

port=8765
node tools/web/serve.cjs dist/web "$port" >/dev/null &
server=$!
trap 'kill $server' EXIT
sleep 1
# The browser's flags are those of tools/web/browser-test.cjs.
CHROME_PATH=/usr/bin/chromium "$modules/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/" --quiet \
  --output=json --output-path="$report" ${LIGHTHOUSE_FLAGS:-} --form-factor=mobile --throttling-method=simulate \
  --chrome-flags="--headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync --autoplay-policy=document-user-activation-required"
node -e '
const r = require(process.argv[1]);
const a = r.audits;
for (const [id, c] of Object.entries(r.categories)) console.log(`${c.title}: ${c.score}`);
for (const id of ["first-contentful-paint", "largest-contentful-paint", "speed-index", "total-blocking-time", "interactive", "total-byte-weight", "long-tasks"])
  if (a[id]) console.log(`${a[id].title}: ${a[id].displayValue || ""}`);
for (const c of Object.values(r.categories))
  for (const ref of c.auditRefs)
    if (ref.weight > 0 && a[ref.id].score !== null && a[ref.id].score < 1) console.log(`  below 1 in ${c.title}: ${a[ref.id].title} (${a[ref.id].score})`);
' "$report"
echo "Report: $report"
