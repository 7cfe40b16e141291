// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Where the 640x480 picture goes in a window of any size, and what size a new window gets.
#pragma once

namespace kit {

struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool sharp = false;  // a whole multiple: each game pixel becomes an equal square
};

// The largest picture of the game's shape that fits, centred (black bars fill the rest).
PictureArea FitPicture(int outputWidth, int outputHeight);

// The largest whole multiple of 640x480 within 85% of a desktop's usable area, and never
// less than 1.
int WindowScale(int usableWidth, int usableHeight);

}  // namespace kit
