// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Rasterised texts kept between frames, so that a text drawn every frame is only a copy.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Platform.h"
#include "platform/core/Image.h"

namespace kit::text {

struct TextKey {
    int font = -1;
    Color color = 0;
    Color edgeColor = 0;
    std::string text;
};

// Least recently used texts go first once either bound is passed; the newest entry
// always stays, however large. A text still listed for a frame (FrameList.h) outlives its entry.
class TextCache {
public:
    TextCache(std::size_t maxEntries, std::size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    std::shared_ptr<const Image> Find(const TextKey& key);  // null when absent; marks the entry as used
    std::shared_ptr<const Image> Insert(const TextKey& key, Image image);
    void Forget(int font);
    void Clear();
    std::size_t Entries() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        int font;
        std::shared_ptr<const Image> image;
    };
    static std::string Serialise(const TextKey& key);
    static std::size_t SizeOf(const Image& image) { return image.pixels.size() * sizeof(std::uint32_t); }
    void Erase(std::list<Entry>::iterator entry);

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace kit::text
