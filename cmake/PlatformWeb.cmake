# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The web page, built with Debian's emscripten: the libraries tools/cross/deps.sh built for wasm,
# the font packed beside the game, decoding in pieces between frames (a page has no threads),
# and the pacer on the browser's animation frames. The page itself is platform/page/.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
target_link_libraries(kit PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::PNG PkgConfig::MPG123 Threads::Threads)

set(room ${PROJECT_SOURCE_DIR}/platform)
target_sources(kit PRIVATE
  ${room}/background/DecoderLoopWeb.cpp
  ${room}/files/ConfigFolderWeb.cpp
  ${room}/files/FileIdentityPosix.cpp
  ${room}/files/RegularFilePosix.cpp
  ${room}/graphics/FontFileWeb.cpp
  ${room}/headless/ResidentMemoryWeb.cpp
  ${room}/timing/FramePacerWeb.cpp)
# target_clones needs ifunc, which wasm does not have: the plain loops, with its 128-bit vectors.
set_source_files_properties(${room}/graphics/Blit.cpp TARGET_DIRECTORY kit PROPERTIES
                            COMPILE_DEFINITIONS KIT_PIXEL_LOOPS_PLAIN_ONLY COMPILE_OPTIONS "-O3;-msimd128")

add_executable(lorimell ${room}/lifecycle/MainPosix.cpp)
add_subdirectory(platform/page)
