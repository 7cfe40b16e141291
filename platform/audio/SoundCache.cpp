// The shared decode cache and its decoding in the background.
#include "platform/audio/SoundCache.h"

#include "platform/files/FileIdentity.h"
#include "platform/files/DataScan.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "platform/audio/SoundStream.h"
#include "platform/background/DecoderLoop.h"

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
DecoderLoop::Result DecodeNext(Cache& cache, std::unique_lock<std::mutex>& lock);

struct Cache {
    ~Cache();
    std::mutex mutex;
    std::map<std::string, Entry> entries;
    std::deque<std::string> queue;  // prefetched files not opened yet
    std::vector<Job> jobs;
    const SoundStream* working = nullptr;  // the job being decoded with the mutex let go
    std::vector<std::shared_ptr<VoiceFeed>> feeds;  // long sounds' voices
    std::uint64_t clock = 0;
    DecoderLoop decoder{mutex, DecoderLoop::Rank::kSounds, [this](std::unique_lock<std::mutex>& lock) { return DecodeNext(*this, lock); }};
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

constexpr std::int64_t kSilent = std::int64_t{1} << 32;
constexpr std::int64_t kPrefetched = std::int64_t{1} << 40;

// How soon a stream's next piece is needed, lowest first: the frame loop waiting on it; then
// sounds playing, the one with the least decoded ahead of its voices first; then sounds loaded
// (held beyond this job and the cache's entry) but silent, the least decoded first; then
// prefetched files in order, so that prefetching finishes a file before it starts the next.
std::int64_t Urgency(const SoundStream& stream, std::size_t order) {
    const SoundData& data = *stream.Data();
    if (data.Awaited()) return 0;
    const std::int64_t ready = data.Ready().ready;
    if (const int played = data.Played(); played >= 0) return 1 + std::max<std::int64_t>(ready - played, 0);
    if (stream.Data().use_count() > 2) return kSilent + ready;
    return kPrefetched + static_cast<std::int64_t>(order);
}

// The feed most in need, or null. Feeds whose voices are gone are dropped. The caller holds the mutex.
VoiceFeed* NextFeed(Cache& cache, std::int64_t* urgency) {
    std::erase_if(cache.feeds, [](const auto& feed) { return feed.use_count() == 1; });
    VoiceFeed* next = nullptr;
    for (const auto& feed : cache.feeds) {
        const std::int64_t need = feed->Urgency();
        if (need >= 0 && (!next || need < *urgency)) {
            next = feed.get();
            *urgency = need;
        }
    }
    return next;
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
    cache.working = stream;
    lock.unlock();
    stream->Continue(kPieceFrames);
    lock.lock();
    cache.working = nullptr;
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

// One bounded piece of decoding work, the most urgent there is: a quarter of a second of one
// sound, a step of a feed, or opening one file. The caller holds the mutex, which is let go
// while working.
DecoderLoop::Result DecodeNext(Cache& cache, std::unique_lock<std::mutex>& lock) {
    std::int64_t feedUrgency = 0;
    VoiceFeed* feed = NextFeed(cache, &feedUrgency);
    SoundStream* stream = NextJob(cache);
    // Every prefetched file is opened (its length found, its start decoded) before any is
    // decoded further: a load then never has to walk a long file in the frame loop.
    if (stream && Urgency(*stream, 0) >= kPrefetched && !cache.queue.empty()) stream = nullptr;
    if (feed && (!stream || feedUrgency < Urgency(*stream, 0))) {
        // Held while it works: its voice may go meanwhile.
        const std::shared_ptr<VoiceFeed> held =
            *std::find_if(cache.feeds.begin(), cache.feeds.end(), [&](const auto& f) { return f.get() == feed; });
        lock.unlock();
        held->Fill(kPieceFrames);
        lock.lock();
    } else if (stream) {
        DecodeAPiece(cache, lock, stream);
    } else if (!cache.queue.empty()) {
        OpenQueued(cache, lock);
    } else if (!cache.feeds.empty()) {
        // Voices free room in their feeds without telling anyone (the device's callback must
        // not take this lock): look again soon.
        return DecoderLoop::Result::kLookAgainSoon;
    } else {
        return DecoderLoop::Result::kIdle;
    }
    return DecoderLoop::Result::kWorked;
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
    for (const auto& feed : cache.feeds) feed->Stop();
    cache.feeds.clear();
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

void WaitForFrame(const SoundData& data, int frame) {
    Cache& cache = State();
    while (!data.Has(frame)) {
        std::unique_lock lock(cache.mutex);
        const auto job = std::find_if(cache.jobs.begin(), cache.jobs.end(),
                                      [&](const Job& j) { return j->Data().get() == &data; });
        if (job == cache.jobs.end()) {
            lock.unlock();
            data.WaitFor(frame);  // finished meanwhile, or abandoned
            return;
        }
        if (job->get() == cache.working) {
            lock.unlock();
            data.WaitFor(std::min(frame, data.Ready().ready));  // the thread's piece, then look again
            continue;
        }
        // The frame loop decodes it itself rather than sleep while a busy machine gives the
        // thread, ten steps below it, no time; the mutex keeps the thread off it meanwhile.
        (*job)->Continue(kPieceFrames);
        if ((*job)->Ended()) cache.jobs.erase(job);
    }
}

void AddFeed(std::shared_ptr<VoiceFeed> feed) {
    Cache& cache = State();
    std::lock_guard lock(cache.mutex);
    cache.feeds.push_back(std::move(feed));
    cache.decoder.Wake();
}

void WakeDecoder() {
    Cache& cache = State();
    std::lock_guard lock(cache.mutex);
    cache.decoder.Wake();
}

void ClearSoundCache() {
    Cache& cache = State();
    StopWorker(cache);
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

}  // namespace kit::audio
