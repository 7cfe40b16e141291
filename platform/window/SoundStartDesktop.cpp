// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A desktop window plays its sound from the start.
#include "platform/window/SoundStart.h"

namespace kit {

bool SoundMayStart() { return true; }

}  // namespace kit
