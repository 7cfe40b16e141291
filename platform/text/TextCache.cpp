// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The least-recently-used cache of rasterised texts.
#include "platform/text/TextCache.h"

#include <cstring>

namespace kit::text {

// Keeps pictures in a list ordered by use, with a hash index from serialised key to list position.
// Find moves a hit to the front, Insert adds there and evicts from the back, and Erase keeps list,
// index and byte count in step. In a serialised key the text follows three fields of fixed size,
// so two different keys cannot give the same string.
std::string TextCache::Serialise(const TextKey& key) {
    std::string s(sizeof key.font + sizeof key.color + sizeof key.edgeColor, '\0');
    std::memcpy(s.data(), &key.font, sizeof key.font);
    std::memcpy(s.data() + sizeof key.font, &key.color, sizeof key.color);
    std::memcpy(s.data() + sizeof key.font + sizeof key.color, &key.edgeColor, sizeof key.edgeColor);
    return s + key.text;
}

std::shared_ptr<const Image> TextCache::Find(const TextKey& key) {
    const auto found = index_.find(Serialise(key));
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->image;
}

std::shared_ptr<const Image> TextCache::Insert(const TextKey& key, Image image) {
    std::string serialised = Serialise(key);
    if (const auto old = index_.find(serialised); old != index_.end()) Erase(old->second);
    // Counted before the move below empties `image`.
    bytes_ += SizeOf(image);
    entries_.push_front(Entry{serialised, key.font, std::make_shared<const Image>(std::move(image))});
    index_.emplace(std::move(serialised), entries_.begin());
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_))
        Erase(std::prev(entries_.end()));
    return entries_.front().image;
}

void TextCache::Forget(int font) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const auto next = std::next(it);
        if (it->font == font) Erase(it);
        it = next;
    }
}

void TextCache::Clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void TextCache::Erase(std::list<Entry>::iterator entry) {
    bytes_ -= SizeOf(*entry->image);
    // The index goes first, since the key it is looked up by lives in the node destroyed next.
    index_.erase(entry->key);
    entries_.erase(entry);
}

}  // namespace kit::text
