# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The web page, built with Debian's emscripten: the libraries tools/cross/deps.sh built for wasm,
# the font packed beside the game, decoding in pieces between frames (a page has no threads),
# and the pacer on the browser's animation frames. The page itself is platform/page/.
include(${CMAKE_CURRENT_LIST_DIR}/PkgConfigLibraries.cmake)
lorimell_kit_libraries(SOUNDTOUCH:soundtouch)

set(room ${PROJECT_SOURCE_DIR}/platform)
target_sources(kit PRIVATE
  ${room}/background/DecoderLoopWeb.cpp
  ${room}/files/ConfigFolderWeb.cpp
  ${room}/files/FileArrivalWeb.cpp
  ${room}/files/StartupYieldWeb.cpp
  ${room}/files/FileIdentityPosix.cpp
  ${room}/files/FileWritingPosix.cpp
  ${room}/files/RegularFilePosix.cpp
  ${room}/text/FontFileWeb.cpp
  ${room}/graphics/ScreenOrderCanvas.cpp
  ${room}/headless/ResidentMemoryWeb.cpp
  ${room}/lifecycle/BackendChoicePage.cpp
  ${room}/timing/FramePacerWeb.cpp
  ${room}/window/FullScreenPage.cpp
  ${room}/window/SettingsButtonPage.cpp
  ${room}/window/WatchButtonPage.cpp
  ${room}/window/CourseFileButtonPage.cpp
  ${room}/window/SoundStartPage.cpp
  ${room}/window/ScreenCanvas.cpp)
# target_clones needs ifunc, which wasm does not have: the plain loops, with its 128-bit vectors.
set_source_files_properties(${room}/graphics/Blit.cpp TARGET_DIRECTORY kit PROPERTIES
                            COMPILE_DEFINITIONS KIT_PIXEL_LOOPS_PLAIN_ONLY COMPILE_OPTIONS "-O3;-msimd128")

add_executable(lorimell ${room}/lifecycle/MainPosix.cpp)
# The page's touch buttons: an export nothing in the kit calls, so in the program itself, where
# the linker cannot leave it out as it would an unused file of the kit's library.
target_sources(lorimell PRIVATE ${room}/input/PageButtonsWeb.cpp)
add_subdirectory(platform/page)
