#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Builds the libraries the cross builds link (zlib, libpng, FreeType, SDL2, mpg123,
# SoundTouch) from Debian's own source packages, each at the version the Linux build uses, as
# static libraries for one target, and prints the folder that holds them all.
# Each library is cached outside the clone under a key of its version, the compiler's version
# and its recipe (the recipe's text and the target's flags), so a changed recipe builds again.
# The recipes are the target's own file beside this one: tools/cross/win64.sh, tools/cross/web.sh.
# Beside the libraries, the folder's notices/ holds what a download that builds them in must
# carry: for each library its Debian copyright file and its upstream licence files
# (notices/NAME/), and notices/manifest.tsv, a line per library of its name, Debian source
# package, version, licence and the static libraries its build installed.
# Usage: tools/cross/deps.sh win64|web
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
target=${1:?Usage: tools/cross/deps.sh win64|web}
[ -f "$here/$target.sh" ] || { echo "No recipes for $target in $here" >&2; exit 1; }
cache=${LORIMELL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorimell-catch}/$target
jobs=$(nproc)
mkdir -p "$cache"
# Two builds at once (a page and a Windows zip) would otherwise build one library into one folder.
exec 9>"$cache/.lock"
flock 9

# The libraries in the order they are built (each finds those before it in the merged folder):
# the name of the recipe, the source package, the -dev package the Linux build installs.
libraries=(
  "zlib zlib zlib1g-dev"
  "png libpng1.6 libpng-dev"
  "freetype freetype libfreetype-dev"
  "sdl2 libsdl2 libsdl2-dev"
  "mpg123 mpg123 libmpg123-dev"
  "soundtouch soundtouch libsoundtouch-dev"
)

# The target's recipes: build_NAME PREFIX, run inside the unpacked source, and these settings.
#   packages    what the target's compiler and recipes need from Debian
#   compiler    the Debian package of the compiler, whose version is part of every key
#   settings    everything the recipes share (compilers, flags), part of every key
# shellcheck source=/dev/null
source "$here/$target.sh"

"$here/../install-packages.sh" cmake make dpkg-dev "${packages[@]}" $(printf '%s\n' "${libraries[@]}" | cut -d' ' -f3) >&2

# Debian's source lists come with binary entries only; source entries of the same archives are
# added once, in a file of our own.
enable_sources() {
  apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    "${sudo[@]}" tee /etc/apt/sources.list.d/lorimell-deb-src.sources >/dev/null
  "${sudo[@]}" apt-get update -qq
}

# Unpacks source package $1 at version $2 into the fresh folder $3/src. When the archive lists
# that version but cannot serve it (a security update's source can lag), the newest version it
# does serve is used instead; the version unpacked is left in $3/source-version.
fetch_source() {
  local source=$1 wanted=$2 work=$3 candidate
  for candidate in "$wanted" $(apt-cache showsrc "$source" | sed -n 's/^Version: //p' | sort -rVu); do
    # An upstream signature missing from the archive makes apt-get source fail after fetching
    # the rest (mpg123): apt checked every file it fetched against the archive's own checksums,
    # so success is judged by the unchecked extraction instead.
    (cd "$work" && apt-get source -qq --download-only "$source=$candidate") >/dev/null 2>&1 || true
    if compgen -G "$work/*.dsc" >/dev/null && (cd "$work" && dpkg-source -q --no-check -x ./*.dsc src) >/dev/null 2>&1; then
      echo "$candidate" >"$work/source-version"
      [ "$candidate" = "$wanted" ] || echo "  $source $wanted cannot be fetched; using $candidate" >&2
      return
    fi
    rm -rf "${work:?}"/*
  done
  echo "No source of $source can be fetched" >&2
  return 1
}

# The licence paragraph of the files of a Debian copyright file (DEP-5) that match all of them.
main_licence() {  # COPYRIGHT
  awk '/^Files:/ { files = $0; while ((getline) > 0 && /^ /) files = files $0 }
       /^License:/ && files ~ /^Files:[ ]*\*[ ]*$/ { sub(/^License:[ ]*/, ""); print; exit }' "$1"
}

# Keeps, in PREFIX/notices/, what the library's licence asks a download to carry: run inside the
# unpacked source of library NAME, once it is built.
keep_notices() {  # NAME SOURCE VERSION PREFIX
  local notices=$4/notices licence archives file
  mkdir -p "$notices/$1"
  cp debian/copyright "$notices/$1/copyright"
  # FreeType's LICENSE.TXT only points to the two texts in its docs/.
  for file in COPYING* LICENSE* LICENCE* docs/FTL.TXT docs/GPLv2.TXT; do
    [ -f "$file" ] && cp "$file" "$notices/$1/"
  done
  licence=$(main_licence debian/copyright)
  [ -n "$licence" ] || { echo "debian/copyright of $2 names no licence for all its files" >&2; return 1; }
  archives=$(cd "$4" && find lib -name '*.a' | sort | paste -sd' ')
  printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$licence" "$archives" >"$notices/$1.tsv"
}

compiler_version=$(dpkg-query -W -f='${Version}' "$compiler")
# A library's cache folder: its version (an epoch's colon would upset make and pkg-config), the
# compiler's, and a hash of its recipe with the shared settings and what keeps its notices.
key_of() {  # NAME VERSION
  local recipe
  recipe=$({ declare -f "build_$1" keep_notices main_licence; echo "$settings"; } | md5sum | cut -c1-10)
  echo "$cache/$1/${2//:/_}-$compiler-${compiler_version//:/_}-$recipe"
}

keys=()
for entry in "${libraries[@]}"; do
  read -r name source dev <<<"$entry"
  keys+=("$(key_of "$name" "$(dpkg-query -W -f='${source:Version}' "$dev")")")
done
# The merged folder is named by every library's key, so it is only ever filled by one set.
merged=$cache/merged-$(printf '%s\n' "${keys[@]}" | md5sum | cut -c1-10)
if [ ! -f "$merged/.done" ]; then
  rm -rf "$merged"
  mkdir -p "$merged"
  for i in "${!libraries[@]}"; do
    read -r name source dev <<<"${libraries[$i]}"
    prefix=${keys[$i]}
    if [ ! -f "$prefix/.done" ]; then
      enable_sources
      version=$(dpkg-query -W -f='${source:Version}' "$dev")
      echo "Building $name $version for $target..." >&2
      started=$SECONDS
      rm -rf "$prefix"
      mkdir -p "$prefix"
      work=$(mktemp -d "$cache/src.XXXXXX")
      fetch_source "$source" "$version" "$work"
      version=$(cat "$work/source-version")
      (cd "$work/src" && "build_$name" "$prefix" && keep_notices "$name" "$source" "$version" "$prefix") >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log" >&2
        echo "$name failed for $target (log: $work/build.log)" >&2
        exit 1
      }
      cp "$work/source-version" "$prefix/.done"
      rm -rf "$work"
      echo "  $name built in $((SECONDS - started)) s" >&2
    fi
    cp -a "$prefix/." "$merged/"
    cat "$merged/notices/$name.tsv" >>"$merged/notices/manifest.tsv"
    rm "$merged/notices/$name.tsv"
  done
  rm -f "$merged/.done"
  touch "$merged/.done"
fi
echo "$merged"
