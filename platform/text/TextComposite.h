// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Laying a text's body coverage over its edge coverage into one straight-alpha picture, in the
// screen's order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "platform/core/Image.h"

namespace kit::text {

// body and rim hold one coverage byte (0..255) per pixel of image (whose size is set).
// a = f + o(255 - f)/255, and the colour is the mix of body and edge colours weighted by f
// and a - f, rounded.
void CompositeText(const std::vector<std::uint8_t>& body, const std::vector<std::uint8_t>& rim, Color color,
                   Color edgeColor, Image* image);

}  // namespace kit::text
