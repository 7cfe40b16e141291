// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The picture's place in the window. At a whole multiple of 640x480 it is drawn pixel for
// pixel; at any other size nearest sampling would make some rows and columns of game pixels
// wider than others, which shimmers as things move, so it is filtered smoothly instead.
#include "platform/window/PictureFit.h"

#include <algorithm>

#include "platform/core/Image.h"

namespace kit {

PictureArea FitPicture(int outputWidth, int outputHeight) {
    PictureArea area;
    if (outputWidth <= 0 || outputHeight <= 0) return area;
    const long long w = outputWidth;
    const long long h = outputHeight;
    if (w * kScreenHeight <= h * kScreenWidth) {  // as wide as the window: bars above and below
        area.width = outputWidth;
        area.height = static_cast<int>((w * kScreenHeight + kScreenWidth / 2) / kScreenWidth);
        area.sharp = outputWidth % kScreenWidth == 0;
    } else {  // as tall as the window: bars left and right
        area.height = outputHeight;
        area.width = static_cast<int>((h * kScreenWidth + kScreenHeight / 2) / kScreenHeight);
        area.sharp = outputHeight % kScreenHeight == 0;
    }
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    return area;
}

int WindowScale(int usableWidth, int usableHeight) {
    // 85%, so that the title bar and the panels still fit: 960 of 1080 rows would leave a
    // 1920x1080 desktop no room for either, so that desktop gets 1x, 2560x1440 2x, 4K 3x.
    const long long byWidth = usableWidth * 85LL / 100 / kScreenWidth;
    const long long byHeight = usableHeight * 85LL / 100 / kScreenHeight;
    return static_cast<int>(std::max(1LL, std::min(byWidth, byHeight)));
}

}  // namespace kit
