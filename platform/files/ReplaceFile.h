// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writing a small settings file whole, so that a run stopped halfway never leaves half a file.
#pragma once

#include <string>

namespace kit {

// Writes `text` to `path` (UTF-8) through a temporary file beside it, renamed over it once
// complete, making the folder first. False when it could not be written; the old file stays.
bool ReplaceFile(const std::string& path, const std::string& text);

}  // namespace kit
