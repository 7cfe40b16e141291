// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The text compositing loop: most covered pixels are pure body or pure edge.
#include "platform/text/TextComposite.h"

#include "platform/graphics/ScreenOrder.h"

namespace kit::text {

void CompositeText(const std::vector<std::uint8_t>& body, const std::vector<std::uint8_t>& rim, Color color,
                   Color edgeColor, Image* image) {
    // Each channel is mixed alike, so colours in the screen's order give a text in that order.
    const std::uint32_t bodyRgb = graphics::ScreenPixel(color) & 0xFFFFFFu;
    const std::uint32_t edgeRgb = graphics::ScreenPixel(edgeColor) & 0xFFFFFFu;
    std::uint32_t* out = image->pixels.data();
    for (std::size_t i = 0; i < image->pixels.size(); ++i) {
        const std::uint32_t f = body[i];
        const std::uint32_t a = f + (rim[i] * (255u - f) + 127u) / 255u;
        // Only where body and edge mix does the colour need dividing out; elsewhere the
        // rounded mix is exactly one of the two colours.
        if (a == 0) {
            out[i] = 0;
        } else if (f == a) {
            out[i] = (a << 24) | bodyRgb;
        } else if (f == 0) {
            out[i] = (a << 24) | edgeRgb;
        } else {
            std::uint32_t pixel = a << 24;
            for (int shift = 0; shift <= 16; shift += 8) {
                const std::uint32_t c =
                    (((bodyRgb >> shift) & 255u) * f + ((edgeRgb >> shift) & 255u) * (a - f) + a / 2) / a;
                pixel |= c << shift;
            }
            out[i] = pixel;
        }
    }
}

}  // namespace kit::text
