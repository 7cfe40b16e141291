// The shared picture cache and its decoding in the background.
#include "platform/graphics/PictureCache.h"

#include "platform/files/FileIdentity.h"
#include "platform/files/DataScan.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/graphics/PngImage.h"
#include "platform/background/DecoderLoop.h"

namespace kit::graphics {
namespace {

// Decoded pictures kept beyond their last use; the game's whole set is about 5 MB.
constexpr std::size_t kMaxCachedBytes = std::size_t{64} << 20;

// "data/image/a.png" and "./data/image/a.png" are one picture.
std::string KeyOf(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

struct Entry {
    FileIdentity identity;
    std::shared_ptr<const Image> image;  // null: could not be decoded
    std::uint64_t lastUse = 0;
};

struct Cache;
DecoderLoop::Result DecodeNext(Cache& cache, std::unique_lock<std::mutex>& lock);

struct Cache {
    std::mutex mutex;
    std::map<std::string, Entry> done;
    std::deque<std::string> queue;
    bool warmedUp = false;
    std::uint64_t clock = 0;
    DecoderLoop decoder{mutex, DecoderLoop::Rank::kPictures, [this](std::unique_lock<std::mutex>& lock) { return DecodeNext(*this, lock); }};
};

Cache& State() {
    static Cache cache;
    return cache;
}

std::shared_ptr<const Image> Decode(const std::string& path) {
    auto image = std::make_shared<Image>();
    if (!LoadPngFile(path.c_str(), image.get())) return nullptr;
    return image;
}

std::size_t BytesOf(const Entry& entry) { return entry.image ? entry.image->pixels.size() * sizeof(std::uint32_t) : 0; }

// Drops the least recently used pictures beyond the budget (those still loaded stay alive
// with their holders). The caller holds the mutex.
void Trim(Cache& cache) {
    std::size_t total = 0;
    for (const auto& [path, entry] : cache.done) total += BytesOf(entry);
    while (total > kMaxCachedBytes) {
        const auto oldest = std::min_element(cache.done.begin(), cache.done.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        total -= BytesOf(oldest->second);
        cache.done.erase(oldest);
    }
}

bool IsKept(const Cache& cache, const std::string& key, const FileIdentity& identity) {
    const auto it = cache.done.find(key);
    return it != cache.done.end() && it->second.identity == identity;
}

void Store(Cache& cache, const std::string& key, const FileIdentity& identity, std::shared_ptr<const Image> image) {
    cache.done[key] = {identity, std::move(image), ++cache.clock};
    Trim(cache);
}

// Only spare time: at start-up the scene being built and the sounds' decoding come first.
DecoderLoop::Result DecodeNext(Cache& cache, std::unique_lock<std::mutex>& lock) {
    if (cache.queue.empty()) return DecoderLoop::Result::kIdle;
    const std::string key = cache.queue.front();
    cache.queue.pop_front();
    FileIdentity identity;
    if (cache.done.count(key) || !IdentityOf(key, &identity)) return DecoderLoop::Result::kWorked;
    lock.unlock();
    std::shared_ptr<const Image> image = Decode(key);
    lock.lock();
    // A load may have decoded the same file meanwhile: the pixels its holders share are kept.
    if (!IsKept(cache, key, identity)) Store(cache, key, identity, std::move(image));
    return DecoderLoop::Result::kWorked;
}

}  // namespace

std::shared_ptr<const Image> LoadSharedPicture(const std::string& path) {
    Cache& cache = State();
    const std::string key = KeyOf(path);
    FileIdentity identity;
    if (!IdentityOf(key, &identity)) return nullptr;
    std::unique_lock lock(cache.mutex);
    if (const auto it = cache.done.find(key); it != cache.done.end() && it->second.identity == identity) {
        it->second.lastUse = ++cache.clock;
        return it->second.image;
    }
    // Not decoded yet: do it here rather than wait for the queue to reach it, or for the
    // thread, which on a busy machine may get little time, to finish it.
    cache.queue.erase(std::remove(cache.queue.begin(), cache.queue.end(), key), cache.queue.end());
    lock.unlock();
    std::shared_ptr<const Image> image = Decode(key);
    lock.lock();
    if (IsKept(cache, key, identity)) {  // the thread was quicker: share its pixels
        Entry& kept = cache.done[key];
        kept.lastUse = ++cache.clock;
        return kept.image;
    }
    Store(cache, key, identity, image);
    return image;
}

void PrefetchPictures(std::vector<std::string> paths) {
    Cache& cache = State();
    std::lock_guard lock(cache.mutex);
    if (cache.warmedUp) return;  // one warm-up per run
    cache.warmedUp = true;
    cache.queue.clear();
    for (const std::string& path : paths) cache.queue.push_back(KeyOf(path));
    cache.decoder.Wake();
}

std::vector<std::string> PictureFilesUnder(const std::string& folder, std::size_t limit) {
    std::vector<ScannedFile> found = ScanDataFiles(folder, {".png"}, limit);
    std::sort(found.begin(), found.end(), [](const ScannedFile& a, const ScannedFile& b) {
        return a.size != b.size ? a.size < b.size : a.path < b.path;
    });
    std::vector<std::string> paths;
    for (ScannedFile& file : found) paths.push_back(std::move(file.path));
    return paths;
}

void ClearPictureCache() {
    Cache& cache = State();
    {
        std::lock_guard lock(cache.mutex);
        cache.queue.clear();
    }
    cache.decoder.Stop();
    std::lock_guard lock(cache.mutex);
    cache.done.clear();
    cache.warmedUp = false;
}

}  // namespace kit::graphics
