// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The order of the channels in the screen's pixels, each platform's own (ScreenOrder*.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Platform.h"

namespace kit::graphics {

// The back buffer and every picture and text drawn on it keep their pixels in the order the
// platform's screen takes as they are, so that no pass turns a whole frame. Colours and PNGs
// come as 0x00RRGGBB and 0xAARRGGBB, and are turned once, as they come in.

// `rgb` (0x00RRGGBB) as a pixel of the screen, with the top byte every screen pixel has.
std::uint32_t ScreenPixel(Color rgb);

// A pixel of the screen as 0x00RRGGBB.
Color RgbOf(std::uint32_t pixel);

// A picture's 0xAARRGGBB pixels, in place, in the screen's order; alpha stays the top byte.
void ToScreenOrder(std::vector<std::uint32_t>& pixels);

}  // namespace kit::graphics
