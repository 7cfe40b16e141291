// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Pixel loops behind the drawing operations: fills and picture copies onto a clipped canvas.
#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "platform/core/Image.h"

namespace kit::graphics {

// A rectangle of the screen's pixels (ScreenOrder.h) to draw on; rows are `pitch` pixels apart.
// Every drawing operation gives the pixels it draws the screen's top byte.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

Canvas CanvasOf(Image& image);

// mode kBlendNone draws plainly; kBlendAdd adds each channel scaled by param/255 (0..255).
struct Blend {
    int mode = kBlendNone;
    int param = 255;
};

// Fills [x1, x2) x [y1, y2) with `rgb` (0x00RRGGBB).
void FillRect(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint32_t rgb, Blend blend);

// Draws `picture`, its pixels in the screen's order, with its top-left corner at (x, y).
// transparent: pictures with alpha are blended by it, pictures without alpha leave pure black
// out; otherwise copied opaque.
void DrawImage(const Canvas& canvas, int x, int y, const Image& picture, bool transparent, Blend blend);

// Fills image.visible from its pixels' alpha; done once for every picture and text drawn often.
void FindVisibleColumns(Image& image);

}  // namespace kit::graphics
