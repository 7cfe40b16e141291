# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The kit's libraries found through pkg-config and linked into it: Debian's own on Linux, the
# ones built for wasm in a page. Each argument is NAME:module; the targets are PkgConfig::NAME.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(lorimell_kit_libraries)
  foreach(pair SDL2:sdl2 FREETYPE:freetype2 PNG:libpng MPG123:libmpg123 ${ARGN})
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 module)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${module})
    target_link_libraries(kit PRIVATE PkgConfig::${name})
  endforeach()
  target_link_libraries(kit PRIVATE Threads::Threads)
endfunction()
