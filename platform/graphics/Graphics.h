// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the rest of the kit needs from the drawing module.
#pragma once

#include <cstdint>

#include "platform/core/Image.h"

namespace kit::graphics {

bool Init();      // fonts and the back buffer; false when text cannot be set up
void Shutdown();  // releases every picture and font
// 640x480, persistent, never cleared by the kit, with everything drawn so far on it. A caller
// that only reads it takes BackBufferToRead(): after BackBuffer() the next frame is drawn whole,
// as its pixels may have changed (FrameList.h).
Image& BackBuffer();
const Image& BackBufferToRead();
// The frame as presented: the back buffer with the on-screen log drawn over it.
// `out` has kScreenWidth x kScreenHeight pixels; rows are `pitchPixels` apart.
void ComposeFrame(std::uint32_t* out, int pitchPixels);

}  // namespace kit::graphics
