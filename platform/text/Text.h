// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Drawing texts through the cache of rasterised texts.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/graphics/Blit.h"

namespace kit::text {

class Font;

bool Init();      // the fonts; false when text cannot be set up
void Shutdown();  // releases every font, rasterised text and line of the on-screen log

// `text` rasterised, with its edge; null when it cannot be.
std::shared_ptr<const Image> TextImage(int cacheFont, const Font& font, const std::string& text, Color color,
                                       Color edgeColor);
// Draws `text` with its top-left corner (edge included) at (x, y), blended by its
// anti-aliasing alpha. `cacheFont` names the font in the cache of rasterised texts.
void DrawText(const graphics::Canvas& canvas, int x, int y, int cacheFont, const Font& font, const std::string& text,
              Color color, Color edgeColor, graphics::Blend blend);
void ForgetTexts(int cacheFont);  // the font was released
void ClearTexts();

}  // namespace kit::text
