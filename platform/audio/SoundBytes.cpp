// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Sound file bytes from memory or read from the file on demand.
#include "platform/audio/SoundBytes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/files/RegularFile.h"

namespace kit::audio {
namespace {

class MemoryBytes final : public SoundBytes {
public:
    // `bytes` must not be null. The size is taken through `bytes_` because the parameter has
    // already been moved from here.
    explicit MemoryBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : bytes_(std::move(bytes)) {
        size_ = bytes_->size();
    }
    std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
        if (offset >= size_) return 0;
        // The check above keeps this subtraction from wrapping. With 100 bytes held, asking for 64
        // at offset 90 copies 10.
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
        std::memcpy(out, bytes_->data() + offset, n);
        return n;
    }
    // Shares the one vector, so another reader costs no copy of the bytes.
    std::unique_ptr<SoundBytes> Reopen() const override { return std::make_unique<MemoryBytes>(bytes_); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class FileBytes final : public SoundBytes {
public:
    // Takes over `file`, which must stand at its start, since `at_` begins at 0.
    FileBytes(std::string path, std::FILE* file, std::uint64_t size, std::uint64_t maxBytes)
        : path_(std::move(path)), file_(file), maxBytes_(maxBytes) {
        size_ = size;
    }
    std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
        if (offset >= size_) return 0;
        // Seeks only when the read doesn't follow on from the last one, so reading straight
        // through keeps the stream's buffer.
        if (offset != at_ && std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0) return 0;
        const std::size_t n = std::fread(out, 1, std::min<std::uint64_t>(count, size_ - offset), file_.get());
        // Counts the bytes really read, so that after a short read the next call still compares
        // against the right place.
        at_ = offset + n;
        return n;
    }
    // A stream of its own, with its own position; the size is measured again under the same limit.
    std::unique_ptr<SoundBytes> Reopen() const override { return BytesOfFile(path_, maxBytes_); }

private:
    std::string path_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::uint64_t maxBytes_;
    std::uint64_t at_ = 0;
};

}  // namespace

std::unique_ptr<SoundBytes> BytesInMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    return std::make_unique<MemoryBytes>(std::move(bytes));
}

std::unique_ptr<SoundBytes> BytesOfFile(const std::string& path, std::uint64_t maxBytes) {
    long long size = 0;
    std::FILE* file = OpenRegularStream(path.c_str(), &size);
    if (!file) return nullptr;
    // An empty file is refused too. Nothing owns the stream yet, so it is closed by hand.
    if (size <= 0 || static_cast<std::uint64_t>(size) > maxBytes) {
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<FileBytes>(path, file, static_cast<std::uint64_t>(size), maxBytes);
}

}  // namespace kit::audio
