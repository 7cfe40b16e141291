// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The bytes of a sound file, read at any offset: held in memory, or read from the file as needed.
//
// A ten-minute WAV is a hundred megabytes: a long sound is read from its file a piece at a
// time, so that memory holds only what is being decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::audio {

class SoundBytes {
public:
    virtual ~SoundBytes() = default;
    std::uint64_t Size() const { return size_; }
    // Up to `count` bytes from `offset` into `out`; fewer only at the end or when reading fails.
    virtual std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) = 0;
    // Another reader of the same bytes, for another thread or another place in the file; null
    // when the file cannot be opened again.
    virtual std::unique_ptr<SoundBytes> Reopen() const = 0;

protected:
    std::uint64_t size_ = 0;
};

std::unique_ptr<SoundBytes> BytesInMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
// Null unless `path` is a regular file of at most maxBytes bytes.
std::unique_ptr<SoundBytes> BytesOfFile(const std::string& path, std::uint64_t maxBytes);

}  // namespace kit::audio
