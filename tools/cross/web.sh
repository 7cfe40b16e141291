# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The recipes tools/cross/deps.sh follows for the web: Debian's emscripten, static wasm
# libraries, each as lean as the page allows.
packages=(emscripten autotools-dev)
compiler=emscripten
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs acorn from Debian's node modules
flags="-O2"
settings="$flags"

build_zlib() {
  # Its CMake file does not work on Debian's trimmed source; configure does.
  CFLAGS=$flags emconfigure ./configure --static --prefix="$1"
  emmake make -j"$jobs" libz.a
  emmake make install
}

build_png() {
  emcmake cmake -S . -B out -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DPNG_SHARED=OFF \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_INCLUDE_DIR="$merged/include" -DZLIB_LIBRARY="$merged/lib/libz.a"
  cmake --build out -j"$jobs"
  cmake --install out
}

build_freetype() {
  # Only what reads and renders the game's TrueType font, with its own hinting: the drivers of
  # other font formats, the auto-hinter and the SDF and SVG renderers stay out of the page.
  cat >include/freetype/config/ftmodule.h <<MODULES
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  emcmake cmake -S . -B out -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_SHARED_LIBS=OFF \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$merged/include" -DZLIB_LIBRARY="$merged/lib/libz.a"
  cmake --build out -j"$jobs"
  cmake --install out
}

build_sdl2() {
  # SDL's configure links a test program for each of its hundreds of checks (many minutes);
  # its own header for emscripten already says what a browser has, so the sources of the parts
  # a page uses are compiled directly. Parts that a browser lacks compile to nothing.
  local parts="src src/atomic src/audio src/audio/emscripten src/audio/disk src/audio/dummy src/cpuinfo
    src/dynapi src/events src/file src/filesystem/emscripten src/haptic src/haptic/dummy src/joystick
    src/joystick/emscripten src/loadso/dlopen src/locale src/locale/emscripten src/main/dummy src/misc
    src/misc/emscripten src/power src/power/emscripten src/render src/render/software
    src/render/opengles2 src/sensor src/sensor/dummy src/stdlib src/thread src/thread/generic src/timer
    src/timer/unix src/video src/video/emscripten src/video/dummy src/video/yuv2rgb"
  # A page draws through the software renderer into a 2D canvas: no OpenGL ES, no YUV textures,
  # no run-length encoded surfaces and no generated blitters for every pair of pixel formats
  # (the general ones remain for the rare conversion). Their code would be a fifth of the wasm.
  sed -i -e 's|^#define SDL_VIDEO_RENDER_OGL_ES2 1|/* no OpenGL ES in the page */|' \
    -e 's|^#define SDL_VIDEO_OPENGL_ES2 1|/* no OpenGL ES in the page */|' \
    -e 's|^#define SDL_VIDEO_OPENGL_EGL 1|/* no OpenGL ES in the page */|' include/SDL_config_emscripten.h
  local lean="-DSDL_HAVE_BLIT_AUTO=0 -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0"
  mkdir -p objects "$1/lib/pkgconfig" "$1/include/SDL2"
  local part source
  for part in $parts; do
    for source in "$part"/*.c; do echo "$source" "objects/${source//\//_}.o"; done
  done | xargs -P "$jobs" -n 2 sh -c 'emcc '"$flags $lean"' -w -Iinclude -c "$0" -o "$1"'
  emar rcs "$1/lib/libSDL2.a" objects/*.o
  cp include/*.h "$1/include/SDL2/"
  cat >"$1/lib/pkgconfig/sdl2.pc" <<PC
prefix=$1
Name: sdl2
Description: Simple DirectMedia Layer, for the browser
Version: ${version%%[+-]*}
Libs: -L\${prefix}/lib -lSDL2
Cflags: -I\${prefix}/include/SDL2
PC
}

build_mpg123() {
  # Its config.sub predates wasm; Debian's current one (autotools-dev) knows it.
  find . -name config.sub -exec cp /usr/share/misc/config.sub {} \;
  emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$1" --disable-shared --enable-static \
    --with-cpu=generic_fpu --disable-components --enable-libmpg123 CFLAGS="$flags"
  emmake make -j"$jobs"
  emmake make install
}

build_soundtouch() {
  # The library only, without OpenMP, on float samples as Debian's own: its configure writes that
  # into soundtouch_config.h, which the CMake build leaves an empty stub. Its SIMD code is for x86
  # alone, so wasm gets the plain loops. Emscripten knows no -Ofast: what it stands for instead.
  echo '#define SOUNDTOUCH_FLOAT_SAMPLES 1' >include/soundtouch_config.h
  sed -i 's/set(COMPILE_OPTIONS -Ofast)/set(COMPILE_OPTIONS -O3 -ffast-math)/' CMakeLists.txt
  emcmake cmake -S . -B out -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_SHARED_LIBS=OFF \
    -DINTEGER_SAMPLES=OFF -DOPENMP=OFF -DSOUNDSTRETCH=OFF -DSOUNDTOUCH_DLL=OFF
  cmake --build out -j"$jobs"
  cmake --install out
}
