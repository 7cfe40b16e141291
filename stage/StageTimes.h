// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The stage's fixed frames and the girl's start, shared by the stage and the course tool.
#pragma once

#include <cstdint>

inline constexpr int kClearCueFrame = 9380;  // surviving to here clears the course
inline constexpr int kEndingMusicFrame = 9680;
inline constexpr std::int64_t kFadeOutStart = 990;  // frames after the clear cue
inline constexpr std::int64_t kFadeLength = 127;
inline constexpr std::int64_t kClosingTextsFrom = 201;  // frames after the clear picture began
// The first frame in which Enter can take an uninterrupted run back to the title.
inline constexpr int kReturnFrame = static_cast<int>(kClearCueFrame + kFadeOutStart + kFadeLength + kClosingTextsFrom);

inline constexpr int kGirlStartX = 285;
inline constexpr int kGirlY = 300;  // she never leaves the ground
