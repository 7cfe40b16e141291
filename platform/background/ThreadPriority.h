// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Lowering the calling thread's priority, for the kit's background decoders.
#pragma once

namespace kit {

// `steps` below the calling thread's priority as nice counts them (1..19, more yields more);
// lowering one's own priority needs no rights.
void LowerThisThreadPriority(int steps);

}  // namespace kit
