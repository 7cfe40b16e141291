// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the rest of the kit needs from the drawing module.
#pragma once

#include <cstdint>

#include "platform/core/Image.h"

namespace kit::graphics {

void Init();      // the back buffer
void Shutdown();  // releases every picture
// 640x480, persistent, never cleared by the kit, with everything drawn so far on it. A caller
// that only reads it takes BackBufferToRead(): after BackBuffer() the next frame is drawn whole,
// as its pixels may have changed (FrameList.h).
Image& BackBuffer();
const Image& BackBufferToRead();
// Every pixel black, as the back buffer was made, for the game starting again.
void ClearBackBuffer();

// A rectangle of the screen; right and bottom edges exclusive.
struct ScreenRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool Empty() const { return x1 >= x2 || y1 >= y2; }
    bool operator==(const ScreenRect&) const = default;
};
// Around every pixel of the back buffer that may have changed since the last call (all of them
// at the first), for a screen that keeps the last frame it was given. Reading draws what is held.
ScreenRect TakeChangedRect();
// The back buffer as it stands into `out`, of kScreenWidth x kScreenHeight pixels with rows
// `pitchPixels` apart.
void CopyBackBuffer(std::uint32_t* out, int pitchPixels);

}  // namespace kit::graphics
