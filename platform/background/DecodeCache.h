// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The decode cache that pictures and sounds share: a file's decoded item handed to every load
// while the file is unchanged, kept within a budget, and decoded ahead of need by a background
// decoder loop. What is decoded, and how far behind the game, is up to each kind.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/background/DecoderLoop.h"
#include "platform/files/FileArrival.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/StartupYield.h"

namespace kit {

template <typename T>
class DecodeCache {
public:
    using Item = std::shared_ptr<const T>;  // null: the file could not be decoded

    // Items beyond `maxBytes` (as `bytesOf` counts them) are dropped, least recently used
    // first. `piece` is the background decoder's work, run `stepsBehind` the game.
    DecodeCache(int stepsBehind, std::size_t maxBytes, std::size_t (*bytesOf)(const T&), DecoderLoop::Piece piece)
        : maxBytes_(maxBytes), bytesOf_(bytesOf), decoder_(mutex_, stepsBehind, std::move(piece)) {}

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    // The item of the file `key`: the kept one while the file is unchanged, else opened here
    // rather than wait for the background decoder to get to it. `open` runs without the lock;
    // `keep` turns what it opened into the item to keep, with the lock held. Null when the file
    // is missing or cannot be decoded.
    template <typename Open, typename Keep = std::identity>
    Item Load(const std::string& key, const Open& open, const Keep& keep = {}) {
        WaitForArrival(key.c_str());  // a page's late data: asked for, so waited for
        YieldDuringStartup();         // each of the title's files a task of its own
        FileIdentity identity;
        if (!IdentityOf(key, &identity)) return nullptr;
        std::unique_lock lock(mutex_);
        if (Entry* kept = Kept(key, identity)) return Use(*kept);
        std::erase(queue_, key);
        lock.unlock();
        auto opened = open(key);
        lock.lock();
        // The background decoder was quicker: the item others may hold already is shared.
        if (Entry* kept = Kept(key, identity)) return Use(*kept);
        return Store(key, identity, keep(std::move(opened)));
    }

    // Queues these files for the background decoder, after those queued already. The caller
    // holds the lock.
    void Queue(const std::vector<std::string>& keys) {
        queue_.insert(queue_.end(), keys.begin(), keys.end());
        decoder_.Wake();
    }
    bool HasQueued() const { return !queue_.empty(); }

    // The background decoder's piece of queued work: opens the next queued file unless it is
    // kept already, as Load does. False when nothing is queued. The caller holds `lock`, which
    // is let go while opening.
    template <typename Open, typename Keep = std::identity>
    bool OpenQueued(std::unique_lock<std::mutex>& lock, const Open& open, const Keep& keep = {}) {
        if (queue_.empty()) return false;
        const std::string key = queue_.front();
        queue_.pop_front();
        FileIdentity identity;
        if (!IdentityOf(key, &identity) || Kept(key, identity)) return true;
        lock.unlock();
        auto opened = open(key);
        lock.lock();
        // A load of the same file meanwhile opened it too, rather than wait: that one is kept.
        if (!Kept(key, identity)) Store(key, identity, keep(std::move(opened)));
        return true;
    }

    // There is new work for the background decoder. The caller holds the lock.
    void Wake() { decoder_.Wake(); }

    // Stops the background decoder between two pieces, with nothing left queued, and forgets
    // every item (those still loaded stay alive with their holders). The caller does not hold
    // the lock.
    void Clear() {
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
        }
        decoder_.Stop();
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    struct Entry {
        FileIdentity identity;
        Item item;
        std::uint64_t lastUse = 0;
    };

    Entry* Kept(const std::string& key, const FileIdentity& identity) {
        const auto it = entries_.find(key);
        return it != entries_.end() && it->second.identity == identity ? &it->second : nullptr;
    }

    Item Use(Entry& entry) {
        entry.lastUse = ++clock_;
        return entry.item;
    }

    Item Store(const std::string& key, const FileIdentity& identity, Item item) {
        entries_[key] = {identity, item, ++clock_};
        Trim();
        return item;
    }

    std::size_t BytesOf(const Entry& entry) const { return entry.item ? bytesOf_(*entry.item) : 0; }

    void Trim() {
        std::size_t total = 0;
        for (const auto& [key, entry] : entries_) total += BytesOf(entry);
        while (total > maxBytes_) {
            const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            total -= BytesOf(oldest->second);
            entries_.erase(oldest);
        }
    }

    const std::size_t maxBytes_;
    std::size_t (*const bytesOf_)(const T&);
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> queue_;
    std::uint64_t clock_ = 0;
    DecoderLoop decoder_;  // last: stopped before what its pieces use goes
};

}  // namespace kit
