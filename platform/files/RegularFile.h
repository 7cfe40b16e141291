// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Opening the game's files by name without waiting on a pipe or reading a device that never ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace kit {

// A read-only descriptor for `path` when it names a regular file (after symbolic links), with
// its size; -1 for anything else. A named pipe is opened without waiting for a writer, so a
// FIFO in the data folder cannot hold the game up, and /dev/zero cannot feed it for ever.
int OpenRegularFile(const char* path, long long* size);

// OpenRegularFile's file as a stdio stream for binary reading, closed by fclose; null for
// anything else.
std::FILE* OpenRegularStream(const char* path, long long* size);

// The whole of a regular file of at most maxBytes bytes; false for anything else.
bool ReadRegularFile(const char* path, long long maxBytes, std::vector<std::uint8_t>* bytes);

// The platform's read, close and stdio stream of a descriptor from OpenRegularFile:
// ReadFromFile gives how many bytes it read, at most `count`, and 0 or less at the end or on
// an error; StreamOverFile takes the descriptor over for binary reading (fclose closes both),
// and closes it when no stream can be made.
long long ReadFromFile(int fd, std::uint8_t* out, std::size_t count);
void CloseFile(int fd);
std::FILE* StreamOverFile(int fd);

}  // namespace kit
