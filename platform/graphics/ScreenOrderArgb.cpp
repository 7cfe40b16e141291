// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The screen order of the desktop: 0x00RRGGBB, as SDL's textures and the frame files take it.
#include "platform/graphics/ScreenOrder.h"

namespace kit::graphics {

std::uint32_t ScreenPixel(Color rgb) { return rgb & 0xFFFFFFu; }

Color RgbOf(std::uint32_t pixel) { return pixel & 0xFFFFFFu; }

void ToScreenOrder(std::vector<std::uint32_t>& /*pixels*/) {}

}  // namespace kit::graphics
