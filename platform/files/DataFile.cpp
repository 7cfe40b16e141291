// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Line-oriented reading of data files. Only CR LF ends a line; a lone CR or LF is part of
// the line. A line longer than the caller's buffer is handed out in pieces, each piece
// read as a line of its own; a CR LF right after a full piece ends that piece's line.
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/core/RunListener.h"
#include "platform/files/CustomFiles.h"
#include "platform/files/DataFiles.h"
#include "platform/files/RegularFile.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A read-ahead window over the file, so that a line end can be looked at before it is taken.
class LineSource {
public:
    explicit LineSource(std::FILE* f) : file_(f), buffer_(kChunk) {}

    // The byte `ahead` places from the current one, or -1 past the end of the file.
    int Peek(std::size_t ahead) {
        if (begin_ + ahead >= end_ && !Fill(ahead + 1)) return -1;
        return static_cast<unsigned char>(buffer_[begin_ + ahead]);
    }
    void Skip(std::size_t count) { begin_ += count; }

private:
    static constexpr std::size_t kChunk = 1 << 16;

    bool Fill(std::size_t needed) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        while (end_ < needed) {
            const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_.get());
            if (got == 0) return false;
            end_ += got;
        }
        return true;
    }

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

struct DataFiles {
    std::map<FileHandle, std::unique_ptr<LineSource>> open;
    FileHandle next = 1;
};

DataFiles& Files() {
    static DataFiles files;
    return files;
}

LineSource* Find(FileHandle handle) {
    auto it = Files().open.find(handle);
    return it == Files().open.end() ? nullptr : it->second.get();
}

}  // namespace

FileHandle OpenDataFile(const char* path, int /*mode*/) {
    if (kit::RunListener* listener = kit::CurrentRunListener(); listener && path) listener->DataFileOpened(path);
    // The player's own course, when one was given, is read in the shipped one's place.
    std::FILE* f = kit::OpenRegularStream(kit::MappedDataPath(path), nullptr);
    if (!f) return 0;
    DataFiles& files = Files();
    // 0 stays the failure value, and a handle still open is never issued twice.
    while (files.next <= 0 || files.open.count(files.next)) files.next = files.next <= 0 ? 1 : files.next + 1;
    const FileHandle handle = files.next++;
    files.open.emplace(handle, std::make_unique<LineSource>(f));
    return handle;
}

int IsDataFileAtEnd(FileHandle file) {
    LineSource* source = Find(file);
    if (!source) return -1;
    return source->Peek(0) < 0 ? 1 : 0;
}

int ReadDataLine(char* buffer, int bufferSize, FileHandle file) {
    LineSource* source = Find(file);
    // A 1-byte buffer holds no piece at all: reading on would never reach the end of the file.
    if (!source || !buffer || bufferSize < 2 || source->Peek(0) < 0) return -1;
    const int limit = bufferSize - 1;
    int length = 0;
    while (true) {
        const int c = source->Peek(0);
        if (c < 0) break;
        if (c == '\r' && source->Peek(1) == '\n') {
            source->Skip(2);
            break;
        }
        if (length == limit) break;  // the rest is the next line
        buffer[length++] = static_cast<char>(c);
        source->Skip(1);
    }
    buffer[length] = '\0';
    return 0;
}

int CloseDataFile(FileHandle file) { return Files().open.erase(file) ? 0 : -1; }

void kit::CloseAllDataFiles() { Files().open.clear(); }
