// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The on-screen log inside the text room.
#pragma once

#include <cstdint>

#include "platform/graphics/Blit.h"

namespace kit::text {

constexpr int kLogLines = 30;
constexpr int kLogLineHeight = 16;

void DrawScreenLog(const graphics::Canvas& canvas);  // line i at (0, 16 i), white with a black edge
void ClearScreenLog();
bool IsScreenLogEmpty();  // then a frame is the back buffer as it is

// The frame as presented: the back buffer with the on-screen log drawn over it.
// `out` has kScreenWidth x kScreenHeight pixels; rows are `pitchPixels` apart.
void ComposeFrame(std::uint32_t* out, int pitchPixels);

}  // namespace kit::text
