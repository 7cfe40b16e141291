# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Linux: Debian's libraries through pkg-config (SoundTouch's too), the font where Debian puts it or
# found by fontconfig, decoding on threads of lower priority, the pacer on an absolute-deadline timer.
include(${CMAKE_CURRENT_LIST_DIR}/PkgConfigLibraries.cmake)
lorimell_kit_libraries(FONTCONFIG:fontconfig SOUNDTOUCH:soundtouch)

set(room ${PROJECT_SOURCE_DIR}/platform)
target_sources(kit PRIVATE
  ${room}/background/DecoderLoopThread.cpp
  ${room}/background/ThreadPriorityPosix.cpp
  ${room}/files/ConfigFolderXdg.cpp
  ${room}/files/FileArrivalLocal.cpp
  ${room}/files/StartupYieldLocal.cpp
  ${room}/files/FileIdentityPosix.cpp
  ${room}/files/FileWritingPosix.cpp
  ${room}/files/RegularFilePosix.cpp
  ${room}/text/FontFileFontconfig.cpp
  ${room}/graphics/ScreenOrderArgb.cpp
  ${room}/headless/ResidentMemoryPosix.cpp
  ${room}/lifecycle/BackendChoiceDesktop.cpp
  ${room}/timing/FramePacerPosix.cpp
  ${room}/window/FullScreenDesktop.cpp
  ${room}/window/SettingsButtonNone.cpp
  ${room}/window/WatchButtonNone.cpp
  ${room}/window/CourseFileButtonNone.cpp
  ${room}/window/SoundStartDesktop.cpp
  ${room}/window/ScreenRenderer.cpp)

add_executable(lorimell ${room}/lifecycle/MainPosix.cpp)
