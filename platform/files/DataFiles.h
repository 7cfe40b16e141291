// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Kit-internal control of the open data files.
#pragma once

namespace kit {

void CloseAllDataFiles();

}  // namespace kit
