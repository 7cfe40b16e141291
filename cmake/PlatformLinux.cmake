# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Linux: Debian's libraries through pkg-config, the font found by fontconfig, decoding on
# threads of lower priority, the pacer on an absolute-deadline timer.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(kit PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::PNG PkgConfig::MPG123
                                  PkgConfig::FONTCONFIG Threads::Threads)

set(room ${PROJECT_SOURCE_DIR}/platform)
target_sources(kit PRIVATE
  ${room}/background/DecoderLoopThread.cpp
  ${room}/background/ThreadPriorityPosix.cpp
  ${room}/files/ConfigFolderXdg.cpp
  ${room}/files/FileIdentityPosix.cpp
  ${room}/files/RegularFilePosix.cpp
  ${room}/graphics/FontFileFontconfig.cpp
  ${room}/headless/ResidentMemoryPosix.cpp
  ${room}/timing/FramePacerPosix.cpp)

add_executable(lorimell ${room}/lifecycle/MainPosix.cpp)
