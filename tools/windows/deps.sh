#!/usr/bin/env bash
# Builds the game's libraries for 64-bit Windows from Debian's own source packages, each at the
# version the Linux build uses, as static libraries. Each library is kept in a cache folder of
# its own named by its version, outside the clone, so a second run only checks the versions.
# Usage: tools/windows/deps.sh   (prints the install folders, colon-separated)
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../cmake/toolchains/mingw-w64.cmake
cache=${LORIMELL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorimell-catch}/win64
host=x86_64-w64-mingw32
jobs=$(nproc)
export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-gcc-ar-posix RANLIB=$host-gcc-ranlib-posix

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# apt-get source needs a deb-src line; Debian 12 lists its archives in debian.sources.
enable_sources() {
  apt-cache showsrc zlib 2>/dev/null | grep -q '^Package:' && return
  local list=/etc/apt/sources.list.d/lorimell-deb-src.sources
  sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' |
    "${sudo[@]}" tee "$list" >/dev/null
  "${sudo[@]}" apt-get update -qq
}

# The source package's version as installed for the Linux build (the -dev package).
version_of() { dpkg-query -W -f='${source:Version}' "$1"; }

# Unpacks source package $1 at version $2 into a fresh work folder; prints that folder. When
# the archive lists that version but cannot serve it (a security update's source can lag),
# the newest version it does serve is used instead and named in source-version.
fetch_source() {
  local source=$1 version=$2 work candidate
  work=$(mktemp -d "$cache/src.XXXXXX")
  for candidate in "$version" $(apt-cache showsrc "$source" | sed -n 's/^Version: //p' | sort -rV | uniq); do
    # An upstream signature missing from the archive makes apt-get source fail after fetching
    # the rest (mpg123), so success is judged by the unchecked extraction instead.
    (cd "$work" && apt-get source -qq --download-only "$source=$candidate" >/dev/null 2>&1) || true
    if compgen -G "$work/*.dsc" >/dev/null && (cd "$work" && dpkg-source --no-check -x ./*.dsc src >/dev/null 2>&1); then
      echo "$candidate" >"$work/source-version"
      [ "$candidate" = "$version" ] || echo "  $source $version cannot be fetched; using $candidate" >&2
      echo "$work"
      return
    fi
    rm -rf "${work:?}"/*
  done
  echo "No source of $source can be fetched" >&2
  return 1
}

# Runs "build_$1 SRC PREFIX" once per version; echoes the finished prefix.
cached() {
  local name=$1 source=$2 version=$3 prefix work
  # The epoch is left out: a colon in a folder name would split pkg-config's search path.
  prefix=$cache/$name/${version#*:}
  if [ ! -f "$prefix/.done" ]; then
    echo "Building $name $version for Windows..." >&2
    rm -rf "$prefix"
    work=$(fetch_source "$source" "$version") || exit 1
    "build_$name" "$work/src" "$prefix" >"$work/build.log" 2>&1 || {
      tail -40 "$work/build.log" >&2
      exit 1
    }
    cp "$work/source-version" "$prefix/.done"
    rm -rf "$work"
  fi
  echo "$prefix"
}

cmake_build() {
  local src=$1 prefix=$2
  shift 2
  cmake -S "$src" -B "$src/_build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$src/_build" -j"$jobs"
  cmake --install "$src/_build"
}

# Debian's zlib source leaves out win32/, so its own configure makes the static library.
build_zlib() {
  (
    cd "$1"
    CHOST=$host ./configure --static --prefix="$2"
    make -j"$jobs" libz.a
    make install
  )
}

build_png() {
  cmake_build "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \

}

build_freetype() {
  cmake_build "$1" "$2" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
}

build_sdl2() {
  cmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_STATIC_PIC=OFF
}

build_sdl2_ttf() {
  cmake_build "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

build_mpg123() {
  (
    cd "$1"
    # The decoder only: no audio output modules, and none of the host's libraries found.
    PKG_CONFIG_LIBDIR=/nonexistent ./configure --host=$host --prefix="$2" --disable-shared --enable-static \
      --with-cpu=x86-64 --with-audio=dummy --with-default-audio=dummy --disable-modules
    make -j"$jobs"
    make install
  )
}

packages=(mingw-w64 g++-mingw-w64-x86-64-posix cmake make dpkg-dev
          zlib1g-dev libpng-dev libfreetype-dev libsdl2-dev libsdl2-ttf-dev libmpg123-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

mkdir -p "$cache"
versions=("$(version_of zlib1g-dev)" "$(version_of libpng-dev)" "$(version_of libfreetype-dev)"
          "$(version_of libsdl2-dev)" "$(version_of libsdl2-ttf-dev)" "$(version_of libmpg123-dev)")
need=0
for v in "${versions[@]}"; do [ -n "$v" ] || need=1; done
for pair in zlib:0 png:1 freetype:2 sdl2:3 sdl2_ttf:4 mpg123:5; do
  v=${versions[${pair#*:}]}
  [ -f "$cache/${pair%%:*}/${v#*:}/.done" ] || need=1
done
((need == 0)) || enable_sources

# Each library finds those built before it through the toolchain file's search roots.
export LORIMELL_WIN_PREFIX=
add() { LORIMELL_WIN_PREFIX+=${LORIMELL_WIN_PREFIX:+:}$1; }
p=$(cached zlib zlib "${versions[0]}") || exit 1
add "$p"
p=$(cached png libpng1.6 "${versions[1]}") || exit 1
add "$p"
p=$(cached freetype freetype "${versions[2]}") || exit 1
add "$p"
p=$(cached sdl2 libsdl2 "${versions[3]}") || exit 1
add "$p"
p=$(cached sdl2_ttf libsdl2-ttf "${versions[4]}") || exit 1
add "$p"
p=$(cached mpg123 mpg123 "${versions[5]}") || exit 1
add "$p"
echo "$LORIMELL_WIN_PREFIX"
