// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Drawing texts through the cache of rasterised texts.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/graphics/Blit.h"

namespace kit::graphics {

class Font;

// `text` rasterised, with its edge; null when it cannot be.
std::shared_ptr<const Image> TextImage(int cacheFont, const Font& font, const std::string& text, Color color,
                                       Color edgeColor);
// Draws `text` with its top-left corner (edge included) at (x, y), blended by its
// anti-aliasing alpha. `cacheFont` names the font in the cache of rasterised texts.
void DrawText(const Canvas& canvas, int x, int y, int cacheFont, const Font& font, const std::string& text, Color color,
              Color edgeColor, Blend blend);
void ForgetTexts(int cacheFont);  // the font was released
void ClearTexts();

}  // namespace kit::graphics
