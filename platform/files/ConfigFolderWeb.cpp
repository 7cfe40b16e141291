// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings folder on the web: a folder in the page's memory, whose settings file the page
// keeps in the browser's local storage between visits (platform/page/pre.js); anything else
// written there is gone on reload.
#include "platform/files/ConfigFolder.h"

namespace kit {

std::string ConfigFolder() { return "/config/lorimell-catch"; }

}  // namespace kit
