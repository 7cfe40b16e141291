# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Windows, cross-built with mingw-w64 (cmake/toolchains/mingw-w64.cmake): the static libraries
# tools/cross/deps.sh made, the one font beside the exe, decoding on threads below normal
# priority, the pacer on a high-resolution waitable timer, and a GUI exe with the game's icon.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# The libraries: found with pkg-config's --static flags in the folder LORIMELL_WIN_PREFIX names,
# and offered under the target names the Linux build uses. Every program is linked statically,
# so the game needs no DLL beyond Windows' own.
set(ENV{PKG_CONFIG_LIBDIR} "${LORIMELL_WIN_PREFIX}/lib/pkgconfig")

foreach(pair SDL2:sdl2 FREETYPE:freetype2 PNG:libpng MPG123:libmpg123 SOUNDTOUCH:soundtouch)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 module)
  pkg_check_modules(${name} REQUIRED ${module})
  # The kit brings its own entry points: SDL's main wrapper and its GUI switch stay out.
  set(flags ${${name}_STATIC_LDFLAGS})
  list(FILTER flags EXCLUDE REGEX "^(-mwindows|-lSDL2main|-lmingw32)$")
  set(cflags ${${name}_STATIC_CFLAGS})
  list(FILTER cflags EXCLUDE REGEX "^-Dmain=SDL_main$")
  list(TRANSFORM cflags REPLACE "^-I" "-isystem")  # their headers are not ours to keep warning-free
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_compile_options(PkgConfig::${name} INTERFACE ${cflags})
  target_link_libraries(PkgConfig::${name} INTERFACE ${flags})
endforeach()

add_link_options(-static)
target_link_libraries(kit PRIVATE PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::PNG PkgConfig::MPG123
                                  PkgConfig::SOUNDTOUCH Threads::Threads psapi)

set(room ${PROJECT_SOURCE_DIR}/platform)
target_sources(kit PRIVATE
  ${room}/background/DecoderLoopThread.cpp
  ${room}/background/ThreadPriorityWindows.cpp
  ${room}/files/ConfigFolderWindows.cpp
  ${room}/files/FileArrivalLocal.cpp
  ${room}/files/StartupYieldLocal.cpp
  ${room}/files/FileIdentityWindows.cpp
  ${room}/files/FileWritingWindows.cpp
  ${room}/files/RegularFileWindows.cpp
  ${room}/files/WidePathWindows.cpp
  ${room}/text/FontFileWindows.cpp
  ${room}/graphics/ScreenOrderArgb.cpp
  ${room}/headless/ResidentMemoryWindows.cpp
  ${room}/lifecycle/BackendChoiceDesktop.cpp
  ${room}/lifecycle/ConsoleWindows.cpp
  ${room}/timing/FramePacerWindows.cpp
  ${room}/window/FullScreenDesktop.cpp
  ${room}/window/SettingsButtonNone.cpp
  ${room}/window/WatchButtonNone.cpp
  ${room}/window/CourseFileButtonNone.cpp
  ${room}/window/SoundStartDesktop.cpp
  ${room}/window/ScreenRenderer.cpp)
# target_clones needs ifunc, which Windows executables do not have: the plain loops.
set_property(SOURCE ${room}/graphics/Blit.cpp TARGET_DIRECTORY kit APPEND PROPERTY
             COMPILE_DEFINITIONS KIT_PIXEL_LOOPS_PLAIN_ONLY)

# A GUI exe whose main reads the command line wide and then calls the game's own WinMain.
# Resource 105 is the icon the game asks for.
find_program(LORIMELL_CONVERT convert REQUIRED)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.ico)
add_custom_command(OUTPUT ${icon}
                   COMMAND ${LORIMELL_CONVERT} ${PROJECT_SOURCE_DIR}/data/image/icon.png
                           -define icon:auto-resize=32,16 ${icon}
                   DEPENDS ${PROJECT_SOURCE_DIR}/data/image/icon.png)
# The version as Windows shows it, four numbers: a version of two ("1.2") has a patch number of 0.
set(lorimell_version_patch 0)
if(PROJECT_VERSION_PATCH)
  set(lorimell_version_patch ${PROJECT_VERSION_PATCH})
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/lorimell-catch.rc.in ${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.rc PROPERTIES OBJECT_DEPENDS ${icon})
add_executable(lorimell WIN32 ${room}/lifecycle/MainWindows.cpp ${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.rc)
set_target_properties(lorimell PROPERTIES OUTPUT_NAME lorimell-catch)
