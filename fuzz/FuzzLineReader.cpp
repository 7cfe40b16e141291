// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fuzzes the kit's line reader against a plain model of it: every piece it hands out must be
// the next bytes of the file, with only CR LF taken as a line end, and it must always finish.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/MemFile.h"
#include "platform/Platform.h"

namespace {

// The piece the reader should give at `pos`, and where the next piece starts.
std::string ExpectedPiece(const std::string& file, std::size_t& pos, std::size_t limit) {
    std::string piece;
    while (pos < file.size()) {
        if (file[pos] == '\r' && pos + 1 < file.size() && file[pos + 1] == '\n') {
            pos += 2;
            break;
        }
        if (piece.size() == limit) break;
        piece.push_back(file[pos++]);
    }
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the buffer size (the game uses 255), the second how many times the
    // rest is repeated, so that small inputs still cross the reader's 64 KiB read-ahead.
    const int bufferSize = data[0] % 4 == 0 ? 255 : data[0];
    const std::size_t repeats = 1 + data[1] % 48;
    std::string file;
    for (std::size_t i = 0; i < repeats; ++i) file.append(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::string& path = fuzz::MemFileWith(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    const FileHandle handle = OpenDataFile(path.c_str(), 0);
    if (handle == 0) std::abort();
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize) + 1, '\x5a');
    if (bufferSize < 2) {
        // Too small for any piece: refused, so a caller's read loop cannot spin for ever.
        if (ReadDataLine(buffer.data(), bufferSize, handle) != -1 || buffer[0] != '\x5a') std::abort();
        CloseDataFile(handle);
        return 0;
    }
    std::size_t pos = 0;
    std::size_t reads = 0;
    while (IsDataFileAtEnd(handle) == 0) {
        // Every read takes at least one byte, so more reads than bytes means it is stuck.
        if (++reads > file.size() + 1) std::abort();
        if (ReadDataLine(buffer.data(), bufferSize, handle) != 0) std::abort();
        const std::string expected = ExpectedPiece(file, pos, static_cast<std::size_t>(bufferSize - 1));
        if (std::memcmp(buffer.data(), expected.data(), expected.size()) != 0 || buffer[expected.size()] != '\0')
            std::abort();
        if (buffer[static_cast<std::size_t>(bufferSize)] != '\x5a') std::abort();  // wrote past the buffer
    }
    if (pos != file.size() || IsDataFileAtEnd(handle) != 1) std::abort();
    if (ReadDataLine(buffer.data(), bufferSize, handle) != -1) std::abort();
    CloseDataFile(handle);
    return 0;
}
