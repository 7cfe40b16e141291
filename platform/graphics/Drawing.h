// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Drawing state shared inside the drawing module: the blend mode and the pictures.
#pragma once

#include "platform/graphics/Blit.h"

namespace kit::graphics {

Blend CurrentBlend();
void ReleaseAllPictures();  // also forgets the decoded pictures and sets the blend mode back to plain

}  // namespace kit::graphics
