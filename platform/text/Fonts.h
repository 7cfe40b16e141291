// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The kit's fonts inside the text room: lookup by handle and rasterising texts.
#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/core/Image.h"

namespace kit::text {

class Font;  // one kit font on FreeType (Font.h)

bool InitFonts();      // false when no font file can be opened
void ShutdownFonts();  // releases every font, the log's too
const Font* FindFont(FontHandle handle);
const Font* LogFont();  // 16 pixels, 1-pixel edge; not one of the game's 40 fonts
// A font of the kit's own screens, opened at its first use and kept; not one of the game's 40
// either. Null when it cannot be opened.
const Font* KitFont(int size, int edge);
// The sum of the glyphs' advances, as GetTextWidthToHandle gives it.
int TextWidth(const Font& font, const char* text, int byteLength);
// In a page's start-up, loads the glyphs of `text` into the font one by one, the
// browser given a turn after each: the title's first texts load and hint every glyph, tens of
// milliseconds each before the wasm's code has warmed up. Drawing it then finds them loaded.
void LoadGlyphsDuringStartup(const Font& font, const std::string& text);
// The number naming KitFont(size, edge) in the cache of rasterised texts: no handle takes it.
int KitFontCacheId(int size, int edge);

// The text in straight alpha (0xAARRGGBB), its edge included, so that its top-left corner
// is the text's. False for an empty text or when FreeType fails.
bool RenderText(const Font& font, const std::string& text, Color color, Color edgeColor, Image* out);

}  // namespace kit::text
