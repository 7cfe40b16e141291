// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoded pictures shared between loads of the same file, and decoded ahead of need.
//
// Every scene loads its pictures when it is built; the full-screen ones cost milliseconds to
// decode, right when the player presses Enter. The kit decodes the data folder's pictures on
// a background thread from start-up and hands every later load of an unchanged file the same
// pixels.
//
// Decoding is not put off until a picture is first drawn: LoadPicture promises -1 for a file
// that does not decode, and nothing short of decoding proves that (a sane header and valid
// chunk checksums can still carry broken compressed data). A load that finds its file only
// queued decodes it at once, so a scene built before the background thread gets there costs
// its own decodes and no more (about 4 ms for the stage, most of it clear.png).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Image.h"

namespace kit::graphics {

// The decoded picture of `path`: from the cache when the file is unchanged, else decoded now,
// even if the background thread is at work on it too (never waiting on that thread). Null
// when it cannot be decoded.
std::shared_ptr<const Image> LoadSharedPicture(const std::string& path);

// Starts decoding these files on a background thread, in order, at a lower priority than
// the game's own threads and the sounds' decoding; once per run.
void PrefetchPictures(std::vector<std::string> paths);

// The .png files under `folder` (recursively), at most `limit`, largest first: the full-screen
// backdrops a scene waits longest for. Small ones first meant an allocation and a free each
// beside the title's own decode, whose page faults then waited on the address space's lock
// behind this thread, far behind the game and short of a core (5 ms instead of 3 on a busy
// machine). A scene meeting its picture still queued (the title's own at start-up) decodes it
// itself beside the thread, not after it.
std::vector<std::string> PictureFilesUnder(const std::string& folder, std::size_t limit);

// Stops the background thread after the file it is on and forgets every decoded picture.
void ClearPictureCache();

}  // namespace kit::graphics
