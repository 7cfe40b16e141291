// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// On a disk every data file is there from the start.
#include "platform/files/FileArrival.h"

namespace kit {

void WaitForArrival(const char* /*path*/) {}

}  // namespace kit
