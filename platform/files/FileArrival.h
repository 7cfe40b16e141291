// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Files still on their way: a page fetches the data its title does not need while the title
// plays, and a file asked for before it has arrived is waited for, never taken as missing.
#pragma once

namespace kit {

// Returns once `path` is there to be opened, or is known never to come; at once for a file
// that was never on its way, which on a disk is every file.
void WaitForArrival(const char* path);

}  // namespace kit
