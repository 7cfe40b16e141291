// The shared decode cache and its background thread.
#include "platform/audio/SoundCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace kit::audio {
namespace {

// Decoded sounds kept beyond their last use; the game's whole set is about 30 MB.
constexpr std::size_t kMaxCachedBytes = std::size_t{96} << 20;

// What tells an edited or replaced file from the one decoded.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

bool IdentityOf(const std::string& path, FileIdentity* out) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *out = {info.st_dev, info.st_ino, info.st_size,
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
    return true;
}

struct Entry {
    FileIdentity identity;
    std::shared_ptr<const Pcm> pcm;  // null: could not be decoded
    std::uint64_t lastUse = 0;
};

struct Cache {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Entry> done;
    std::deque<std::string> queue;
    std::string decoding;  // the file the background thread is on, if any
    std::thread worker;
    bool stopping = false;
    std::uint64_t clock = 0;
};

Cache& State() {
    static Cache cache;
    return cache;
}

std::shared_ptr<const Pcm> Decode(const std::string& path) {
    auto pcm = std::make_shared<Pcm>();
    if (!DecodeSoundFile(path, pcm.get())) return nullptr;
    return pcm;
}

std::size_t BytesOf(const Entry& entry) { return entry.pcm ? entry.pcm->samples.size() * 2 : 0; }

// Drops the least recently used sounds beyond the budget. The caller holds the mutex.
void Trim(Cache& cache) {
    std::size_t total = 0;
    for (const auto& [path, entry] : cache.done) total += BytesOf(entry);
    while (total > kMaxCachedBytes) {
        auto oldest = std::min_element(cache.done.begin(), cache.done.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        total -= BytesOf(oldest->second);
        cache.done.erase(oldest);
    }
}

void Store(Cache& cache, const std::string& path, const FileIdentity& identity, std::shared_ptr<const Pcm> pcm) {
    cache.done[path] = {identity, std::move(pcm), ++cache.clock};
    Trim(cache);
}

void Work() {
    Cache& cache = State();
    std::unique_lock lock(cache.mutex);
    while (!cache.stopping && !cache.queue.empty()) {
        const std::string path = cache.queue.front();
        cache.queue.pop_front();
        FileIdentity identity;
        if (cache.done.count(path) || !IdentityOf(path, &identity)) continue;
        cache.decoding = path;
        lock.unlock();
        std::shared_ptr<const Pcm> pcm = Decode(path);
        lock.lock();
        cache.decoding.clear();
        Store(cache, path, identity, std::move(pcm));
        cache.changed.notify_all();
    }
}

}  // namespace

std::shared_ptr<const Pcm> DecodeShared(const std::string& path) {
    Cache& cache = State();
    FileIdentity identity;
    if (!IdentityOf(path, &identity)) return nullptr;
    std::unique_lock lock(cache.mutex);
    cache.changed.wait(lock, [&] { return cache.decoding != path; });
    if (auto it = cache.done.find(path); it != cache.done.end() && it->second.identity == identity) {
        it->second.lastUse = ++cache.clock;
        return it->second.pcm;
    }
    // Not decoded yet: do it here rather than wait for the queue to reach it.
    cache.queue.erase(std::remove(cache.queue.begin(), cache.queue.end(), path), cache.queue.end());
    lock.unlock();
    std::shared_ptr<const Pcm> pcm = Decode(path);
    lock.lock();
    Store(cache, path, identity, pcm);
    return pcm;
}

void Prefetch(std::vector<std::string> paths) {
    Cache& cache = State();
    std::lock_guard lock(cache.mutex);
    if (cache.worker.joinable()) return;  // one warm-up per run
    cache.stopping = false;
    cache.queue.assign(paths.begin(), paths.end());
    cache.worker = std::thread(Work);
}

std::vector<std::string> SoundFilesUnder(const std::string& folder, std::size_t limit) {
    std::vector<std::string> found;
    std::error_code error;
    namespace fs = std::filesystem;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string extension = it->path().extension().string();
        if ((extension == ".mp3" || extension == ".wav") && it->is_regular_file(error)) found.push_back(it->path().string());
        if (found.size() >= limit) break;
    }
    std::sort(found.begin(), found.end());
    return found;
}

void ClearSoundCache() {
    Cache& cache = State();
    {
        std::lock_guard lock(cache.mutex);
        cache.stopping = true;
        cache.queue.clear();
    }
    if (cache.worker.joinable()) cache.worker.join();
    std::lock_guard lock(cache.mutex);
    cache.done.clear();
    cache.stopping = false;
}

}  // namespace kit::audio
