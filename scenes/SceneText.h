// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Text helpers shared by the scenes and the stage.
#pragma once

#include "platform/Platform.h"

// The face the menus ask for; the kit maps it to an installed pop-style face.
inline constexpr const char* kGameFontFace = "HGS創英角ﾎﾟｯﾌﾟ体";

// The game's face at `size` pixels (-1: 16), anti-aliased with an edge `edgeSize` wide (-1: 1).
FontHandle CreateGameFont(int size, int edgeSize);

// Draws a text centred on the 640-pixel width with its top edge at y.
void DrawCentredText(int y, const char* text, Color color, FontHandle font);
