# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The recipes tools/cross/deps.sh follows for 64-bit Windows: mingw-w64's posix thread variant
# (the win32 one has no std::thread in GCC 12), static libraries only.
toolchain=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/toolchains/mingw-w64.cmake
host=x86_64-w64-mingw32
packages=(mingw-w64 g++-mingw-w64-x86-64-posix)
compiler=gcc-mingw-w64-x86-64-posix
export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-gcc-ar-posix RANLIB=$host-gcc-ranlib-posix
settings="$CC $CXX $AR $RANLIB $(cat "$toolchain")"

# Each library finds those built before it in the merged folder, the toolchain file's search root.
cmake_build() {
  LORIMELL_WIN_PREFIX=$merged cmake -S . -B _build -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_SHARED_LIBS=OFF "${@:2}"
  cmake --build _build -j"$jobs"
  cmake --install _build
}

# Debian's zlib source leaves out win32/, so its own configure makes the static library.
build_zlib() {
  CHOST=$host ./configure --static --prefix="$1"
  make -j"$jobs" libz.a
  make install
}

build_png() {
  cmake_build "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
}

build_freetype() {
  cmake_build "$1" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
}

build_sdl2() {
  cmake_build "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_STATIC_PIC=OFF
}

build_mpg123() {
  # The decoder only: no audio output modules, and none of the host's libraries found.
  PKG_CONFIG_LIBDIR=/nonexistent ./configure --host=$host --prefix="$1" --disable-shared --enable-static \
    --with-cpu=x86-64 --with-audio=dummy --with-default-audio=dummy --disable-modules
  make -j"$jobs"
  make install
}

build_soundtouch() {
  # The library only, without OpenMP, on float samples as Debian's own: its configure writes that
  # into soundtouch_config.h, which the CMake build leaves an empty stub.
  echo '#define SOUNDTOUCH_FLOAT_SAMPLES 1' >include/soundtouch_config.h
  cmake_build "$1" -DINTEGER_SAMPLES=OFF -DOPENMP=OFF -DSOUNDSTRETCH=OFF -DSOUNDTOUCH_DLL=OFF
}
