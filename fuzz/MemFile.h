// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A file in memory with a path, for fuzzing code that opens files by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Replaces the memory file's content with `data` and returns a path that opens it.
// One file per process; the path stays the same between calls.
const std::string& MemFileWith(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
