// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings folder on the web: none. The page keeps only the unlock marker between visits
// (platform/page/pre.js); anything else written lives in the page's memory and is gone on reload.
#include "platform/files/ConfigFolder.h"

namespace kit {

std::string ConfigFolder() { return ""; }

}  // namespace kit
