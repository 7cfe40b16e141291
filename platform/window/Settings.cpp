// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The set-up calls made before InitPlatform; they only record what the window will be.
#include "platform/window/Settings.h"

#include "platform/Platform.h"
#include "platform/core/Image.h"

namespace kit {
namespace {

WindowSettings& Mutable() {
    static WindowSettings settings;
    return settings;
}

}  // namespace

const WindowSettings& Settings() { return Mutable(); }

}  // namespace kit

// The back buffer is always 640x480 in the desktop's format; depth and refresh rate only
// matter to a change of display mode, which this kit never makes (its full screen covers
// the desktop as it is).
int SetScreenMode(int width, int height, int /*colorDepth*/, int /*refreshRate*/) {
    return width == kit::kScreenWidth && height == kit::kScreenHeight ? 0 : -1;
}

int ChangeWindowMode(int windowed) {
    kit::Mutable().windowed = windowed != 0;
    return 0;
}

int SetAppIconId(int iconId) {
    kit::Mutable().iconId = iconId;
    return 0;
}

int SetWindowCaption(const char* caption) {
    if (!caption) return -1;
    kit::Mutable().caption = caption;
    return 0;
}

// The kit never writes a log file of its own; the call exists for the game's set-up order.
int SetLogFileEnabled(int /*enabled*/) { return 0; }
