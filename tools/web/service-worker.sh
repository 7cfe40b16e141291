#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Writes DIR/sw.js, the page's service worker, for the files DIR holds: their list, and a build
# name made of their hash, so that a page that changes in any file is cached anew.
# Usage: tools/web/service-worker.sh DIR   (tools/web/build.sh runs it on dist/web)
set -euo pipefail
here=$(dirname "$0")/../..
dir=$1
mapfile -t files < <(cd "$dir" && find . -type f ! -path ./sw.js -printf '%P\n' | LC_ALL=C sort)
build=$(cd "$dir" && sha256sum -- "${files[@]}" | sha256sum | cut -c1-16)
# './' beside index.html: the page's address is its folder.
quoted=$(printf "'%s', " ./ "${files[@]}")
sed -e "s/@BUILD@/$build/" -e "s|'@FILES@'|${quoted%, }|" "$here/platform/page/sw.js" >"$dir/sw.js"
