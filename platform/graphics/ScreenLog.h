// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The on-screen log inside the drawing module.
#pragma once

#include "platform/graphics/Blit.h"

namespace kit::graphics {

constexpr int kLogLines = 30;
constexpr int kLogLineHeight = 16;

void DrawScreenLog(const Canvas& canvas);  // line i at (0, 16 i), white with a black edge
void ClearScreenLog();
bool IsScreenLogEmpty();  // then a frame is the back buffer as it is

}  // namespace kit::graphics
