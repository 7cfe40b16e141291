// Drawing state shared inside the drawing module: the blend mode and the pictures.
#pragma once

#include "platform/graphics/Blit.h"

namespace kit::graphics {

Blend CurrentBlend();
void ReleaseAllPictures();  // also sets the blend mode back to plain drawing

}  // namespace kit::graphics
