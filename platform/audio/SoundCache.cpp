// The shared decode cache and its decoding in the background.
#include "platform/audio/SoundCache.h"

#include "platform/FileIdentity.h"
#include "platform/files/DataScan.h"

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "platform/audio/SoundStream.h"
#include "platform/system/DecoderLoop.h"

namespace kit::audio {
namespace {

// Decoded sounds kept beyond their last use; the game's whole set is about 30 MB.
constexpr std::size_t kMaxCachedBytes = std::size_t{96} << 20;

struct Entry {
    FileIdentity identity;
    std::shared_ptr<const SoundData> data;  // null: could not be decoded
    std::uint64_t lastUse = 0;
};

// A sound still being decoded. Once handed to the thread, only the thread touches it.
using Job = std::unique_ptr<SoundStream>;

struct Cache;
bool DecodeNext(Cache& cache, std::unique_lock<std::mutex>& lock);

struct Cache {
    ~Cache();
    std::mutex mutex;
    std::map<std::string, Entry> entries;
    std::deque<std::string> queue;  // prefetched files not opened yet
    std::vector<Job> jobs;
    std::uint64_t clock = 0;
    DecoderLoop decoder{mutex, [this](std::unique_lock<std::mutex>& lock) { return DecodeNext(*this, lock); }};
};

Cache& State() {
    static Cache cache;
    return cache;
}

std::size_t BytesOf(const Entry& entry) { return entry.data ? entry.data->Bytes() : 0; }

// Drops the least recently used sounds beyond the budget. The caller holds the mutex.
void Trim(Cache& cache) {
    std::size_t total = 0;
    for (const auto& [path, entry] : cache.entries) total += BytesOf(entry);
    while (total > kMaxCachedBytes) {
        auto oldest = std::min_element(cache.entries.begin(), cache.entries.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        total -= BytesOf(oldest->second);
        cache.entries.erase(oldest);
    }
}

// How soon a stream's next piece is needed, lowest first: the frame loop waiting on it; then
// sounds playing, the one with the least decoded ahead of its voices first; then sounds loaded
// (held beyond this job and the cache's entry) but silent, the least decoded first; then
// prefetched files in order, so that prefetching finishes a file before it starts the next.
std::int64_t Urgency(const SoundStream& stream, std::size_t order) {
    constexpr std::int64_t kSilent = std::int64_t{1} << 32;
    constexpr std::int64_t kPrefetched = std::int64_t{1} << 40;
    const SoundData& data = *stream.Data();
    if (data.Awaited()) return 0;
    const std::int64_t ready = data.Ready().ready;
    if (const int played = data.Played(); played >= 0) return 1 + std::max<std::int64_t>(ready - played, 0);
    if (stream.Data().use_count() > 2) return kSilent + ready;
    return kPrefetched + static_cast<std::int64_t>(order);
}

SoundStream* NextJob(Cache& cache) {
    SoundStream* next = nullptr;
    std::int64_t nextUrgency = 0;
    for (std::size_t i = 0; i < cache.jobs.size(); ++i) {
        const std::int64_t urgency = Urgency(*cache.jobs[i], i);
        if (!next || urgency < nextUrgency) {
            next = cache.jobs[i].get();
            nextUrgency = urgency;
        }
    }
    return next;
}

void DecodeAPiece(Cache& cache, std::unique_lock<std::mutex>& lock, SoundStream* stream) {
    lock.unlock();
    stream->Continue(kPieceFrames);
    lock.lock();
    if (!stream->Ended()) return;
    // Found again: the game thread may have added jobs meanwhile.
    std::erase_if(cache.jobs, [&](const Job& job) { return job.get() == stream; });
}

// Files the cache takes in; a stream still decoding becomes a job. The caller holds the mutex.
std::shared_ptr<const SoundData> Keep(Cache& cache, const std::string& path, const FileIdentity& identity,
                                      std::unique_ptr<SoundStream> stream) {
    std::shared_ptr<const SoundData> data = stream ? stream->Data() : nullptr;
    cache.entries[path] = {identity, data, ++cache.clock};
    Trim(cache);
    if (stream && !stream->Ended()) {
        cache.jobs.push_back(std::move(stream));
        cache.decoder.Wake();
    }
    return data;
}

bool IsKept(const Cache& cache, const std::string& path, const FileIdentity& identity) {
    const auto it = cache.entries.find(path);
    return it != cache.entries.end() && it->second.identity == identity;
}

void OpenQueued(Cache& cache, std::unique_lock<std::mutex>& lock) {
    const std::string path = cache.queue.front();
    cache.queue.pop_front();
    FileIdentity identity;
    if (!IdentityOf(path, &identity)) return;
    if (IsKept(cache, path, identity)) return;
    lock.unlock();
    std::unique_ptr<SoundStream> stream = SoundStream::Open(path, kFirstPieceFrames);
    lock.lock();
    // A load of the same file meanwhile opened it too, rather than wait: that one is kept.
    if (IsKept(cache, path, identity)) return;
    Keep(cache, path, identity, std::move(stream));
}

bool DecodeNext(Cache& cache, std::unique_lock<std::mutex>& lock) {
    if (SoundStream* stream = NextJob(cache))
        DecodeAPiece(cache, lock, stream);
    else if (!cache.queue.empty())
        OpenQueued(cache, lock);
    else
        return false;
    return true;
}

// Ends the decoding between two pieces; sounds still decoding end where they are, since at
// exit nobody waits for the rest of a tune.
void StopWorker(Cache& cache) {
    {
        std::lock_guard lock(cache.mutex);
        cache.queue.clear();
    }
    cache.decoder.Stop();
    std::lock_guard lock(cache.mutex);
    for (const Job& job : cache.jobs) job->Abandon();
    cache.jobs.clear();
}

Cache::~Cache() { StopWorker(*this); }

}  // namespace

std::shared_ptr<const SoundData> DecodeShared(const std::string& path) {
    Cache& cache = State();
    FileIdentity identity;
    if (!IdentityOf(path, &identity)) return nullptr;
    std::unique_lock lock(cache.mutex);
    if (const auto it = cache.entries.find(path); it != cache.entries.end() && it->second.identity == identity) {
        it->second.lastUse = ++cache.clock;
        return it->second.data;
    }
    // Not opened yet: do it here rather than wait for the queue to reach it, or for the
    // thread to finish opening it.
    std::erase(cache.queue, path);
    lock.unlock();
    std::unique_ptr<SoundStream> stream = SoundStream::Open(path, kFirstPieceFrames);
    lock.lock();
    return Keep(cache, path, identity, std::move(stream));
}

void Prefetch(std::vector<std::string> paths) {
    Cache& cache = State();
    std::lock_guard lock(cache.mutex);
    cache.queue.insert(cache.queue.end(), paths.begin(), paths.end());
    cache.decoder.Wake();
}

std::vector<std::string> SoundFilesUnder(const std::string& folder, std::size_t limit) {
    std::vector<std::string> found;
    for (ScannedFile& file : ScanDataFiles(folder, {".mp3", ".wav"}, limit)) found.push_back(std::move(file.path));
    std::sort(found.begin(), found.end());
    return found;
}

void ClearSoundCache() {
    Cache& cache = State();
    StopWorker(cache);
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

}  // namespace kit::audio
