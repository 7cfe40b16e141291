// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the rest of the kit needs from the drawing module.
#pragma once

#include <cstdint>

#include "platform/core/Image.h"

namespace kit::graphics {

bool Init();          // fonts and the back buffer; false when text cannot be set up
void Shutdown();      // releases every picture and font
Image& BackBuffer();  // 640x480, persistent, never cleared by the kit
// The frame as presented: the back buffer with the on-screen log drawn over it.
// `out` has kScreenWidth x kScreenHeight pixels; rows are `pitchPixels` apart.
void ComposeFrame(std::uint32_t* out, int pitchPixels);

}  // namespace kit::graphics
