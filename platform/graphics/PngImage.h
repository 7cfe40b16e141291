// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoding PNG pictures into kit images: 8-bit straight alpha, 0xAARRGGBB.
#pragma once

#include <cstddef>

#include "platform/core/Image.h"

namespace kit {

// Pictures larger than this are refused as if unreadable: no game picture comes near it,
// and a corrupt header must not make us allocate gigabytes.
constexpr int kMaxPictureSide = 8192;
constexpr long long kMaxPicturePixels = 16LL * 1024 * 1024;
// Even stored without compression, 16 million 16-bit RGBA pixels fit in this.
constexpr long long kMaxPictureFileBytes = 256LL * 1024 * 1024;

// False (and `out` untouched) for anything that is not a complete, sane PNG. hasAlpha is
// true for PNGs with an alpha channel or a transparency chunk; otherwise alpha is 255.
bool DecodePng(const unsigned char* data, std::size_t size, Image* out);
bool LoadPngFile(const char* path, Image* out);

}  // namespace kit
