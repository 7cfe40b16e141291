// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The back buffer's drawing, kept as a list. A frame that starts by covering the whole screen
// is held back until someone looks at the back buffer (Graphics.h), then drawn only where it
// differs from the frame before: most of a stage's pixels are the same sky from one frame to the
// next, and filling them again was most of a pass's work. The pixels come out as if drawn one by
// one.
#pragma once

#include <memory>

#include "platform/core/Image.h"
#include "platform/graphics/Blit.h"

namespace kit::graphics {

void ListFill(int x1, int y1, int x2, int y2, std::uint32_t rgb, Blend blend);
void ListPicture(int x, int y, std::shared_ptr<const Image> picture, bool transparent, Blend blend);

// Draws what is held back and lets go of the lists' pictures.
void ForgetFrameLists();

}  // namespace kit::graphics
