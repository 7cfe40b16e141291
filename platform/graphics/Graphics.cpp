// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Setting the drawing module up and down, the back buffer, and the presented frame.
#include "platform/graphics/Graphics.h"

#include <algorithm>

#include "platform/graphics/Drawing.h"
#include "platform/graphics/FrameList.h"
#include "platform/graphics/ScreenOrder.h"

namespace kit::graphics {

void Init() {
    // Made here rather than at the first draw: touching its 1.2 MB for the first time costs
    // milliseconds on some systems, which belong to start-up, not to the title's first frame.
    BackBuffer();
}

void Shutdown() {
    ForgetFrameLists();
    ReleaseAllPictures();
}

void ClearBackBuffer() {
    std::vector<std::uint32_t>& pixels = BackBuffer().pixels;
    std::fill(pixels.begin(), pixels.end(), ScreenPixel(0));
}

void CopyBackBuffer(std::uint32_t* out, int pitchPixels) {
    const Image& back = BackBufferToRead();
    for (int y = 0; y < back.height; ++y)
        std::copy_n(back.pixels.data() + static_cast<std::ptrdiff_t>(y) * back.width, back.width,
                    out + static_cast<std::ptrdiff_t>(y) * pitchPixels);
}

}  // namespace kit::graphics
