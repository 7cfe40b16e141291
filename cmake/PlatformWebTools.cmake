# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The course tools for the studio page's worker, built with Debian's emscripten: the desktop's
# headless runner without threads (decoding when a frame waits for it), files in memory, the
# desktop's screen order so that its frames and PNGs are the native runner's. No game program.
include(${CMAKE_CURRENT_LIST_DIR}/PkgConfigLibraries.cmake)
lorimell_kit_libraries(SOUNDTOUCH:soundtouch)

set(room ${PROJECT_SOURCE_DIR}/platform)
target_sources(kit PRIVATE
  ${room}/background/DecoderLoopWeb.cpp
  ${room}/files/ConfigFolderWeb.cpp
  ${room}/files/FileArrivalLocal.cpp
  ${room}/files/StartupYieldLocal.cpp
  ${room}/files/FileIdentityPosix.cpp
  ${room}/files/FileWritingPosix.cpp
  ${room}/files/RegularFilePosix.cpp
  ${room}/text/FontFileWeb.cpp
  ${room}/graphics/ScreenOrderArgb.cpp
  ${room}/headless/ResidentMemoryWeb.cpp
  ${room}/timing/FramePacerPosix.cpp
  ${room}/window/FullScreenDesktop.cpp
  ${room}/window/SettingsButtonNone.cpp
  ${room}/window/WatchButtonNone.cpp
  ${room}/window/SoundStartDesktop.cpp
  ${room}/window/ScreenRenderer.cpp)
set_source_files_properties(${room}/graphics/Blit.cpp TARGET_DIRECTORY kit PROPERTIES
                            COMPILE_DEFINITIONS KIT_PIXEL_LOOPS_PLAIN_ONLY COMPILE_OPTIONS "-O3;-msimd128")
