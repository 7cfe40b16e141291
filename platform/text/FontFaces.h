// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// SDL_ttf faces of the one font file, opened ahead of need.
//
// Opening a face reads and parses the font's tables: about a millisecond for the 5.5 MB
// RocknRoll One here, and a font with an edge takes two faces, so the stage's three fonts
// cost 6-8 ms of the pass that builds it. Giving an open face another size costs nothing, so
// spare faces are opened one a frame from the second frame on, in time the frame would spend
// waiting (neither at start-up nor in the title's first frame, which are the slow ones), and a
// released font's faces are kept for the next one. (Opening them on a background thread would
// need a lock around every open and close, which the frame loop could end up waiting on
// behind a starved thread.)
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace kit::text {

// Spare faces will be of `file` (SDL_ttf is initialised), read whole now when it is small.
void StartFontFaces(const std::string& file);

// Called once a frame, before it is presented: from the second frame on, opens one more
// spare face while there are fewer than the game's scenes use at once.
void OpenSpareFontFace();

// A face `pixels` high, as if just opened: a spare when there is one, else opened now. Null
// when the file cannot be opened.
TTF_Font* TakeFontFace(int pixels);

// Keeps `face` as a spare, or closes it when there are spares enough.
void ReturnFontFace(TTF_Font* face);

// Closes every spare (before SDL_ttf is shut down).
void StopFontFaces();

}  // namespace kit::text
