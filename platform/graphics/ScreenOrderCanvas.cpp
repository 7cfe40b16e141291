// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The screen order of a page: bytes R, G, B, A (0xAABBGGRR), opaque, as putImageData takes them.
#include "platform/graphics/ScreenOrder.h"

namespace kit::graphics {
namespace {

// Red and blue change places; green and the top byte stay.
std::uint32_t SwapRedBlue(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

}  // namespace

// A browser may premultiply what putImageData gets, so the screen's alpha is always 255.
std::uint32_t ScreenPixel(Color rgb) { return 0xFF000000u | SwapRedBlue(rgb); }

Color RgbOf(std::uint32_t pixel) { return SwapRedBlue(pixel) & 0xFFFFFFu; }

void ToScreenOrder(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& pixel : pixels) pixel = SwapRedBlue(pixel);
}

}  // namespace kit::graphics
