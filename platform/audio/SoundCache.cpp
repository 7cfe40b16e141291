// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The shared sound cache and its decoding in the background.
#include "platform/audio/SoundCache.h"

#include <algorithm>
#include <cstdint>

#include "platform/audio/SoundStream.h"
#include "platform/background/DecodeCache.h"
#include "platform/files/DataScan.h"

namespace kit::audio {
namespace {

// Decoded sounds kept beyond their last use; the game's whole set is about 30 MB.
constexpr std::size_t kMaxCachedBytes = std::size_t{96} << 20;
// Behind the game thread on a shared core, where a pass must not wait on decoding that is
// seconds ahead of what plays; ahead of the pictures, since a playing voice, or the frame loop,
// may be waiting on a sound.
constexpr int kStepsBehindGame = 10;

std::size_t BytesOf(const SoundData& data) { return data.Bytes(); }

// A sound still being decoded. Once handed to the thread, only the thread touches it.
using Job = std::unique_ptr<SoundStream>;

struct Cache;
DecoderLoop::Result DecodeNext(Cache& cache, std::unique_lock<std::mutex>& lock);

struct Cache {
    ~Cache();
    // All guarded by the files' lock.
    std::vector<Job> jobs;
    const SoundStream* working = nullptr;           // the job being decoded with the lock let go
    std::vector<std::shared_ptr<VoiceFeed>> feeds;  // long sounds' voices
    DecodeCache<SoundData> files{kStepsBehindGame, kMaxCachedBytes, BytesOf,
                                 [this](std::unique_lock<std::mutex>& lock) { return DecodeNext(*this, lock); }};
};

Cache& State() {
    static Cache cache;
    return cache;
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

std::unique_ptr<SoundStream> OpenSound(const std::string& path) { return SoundStream::Open(path, kFirstPieceFrames); }

// What the cache keeps of an opened sound: its samples; a stream still decoding becomes a job.
// The caller holds the lock.
std::shared_ptr<const SoundData> KeepOpened(Cache& cache, std::unique_ptr<SoundStream> stream) {
    std::shared_ptr<const SoundData> data = stream ? stream->Data() : nullptr;
    if (stream && !stream->Ended()) {
        cache.jobs.push_back(std::move(stream));
        cache.files.Wake();
    }
    return data;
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
    if (stream && Urgency(*stream, 0) >= kPrefetched && cache.files.HasQueued()) stream = nullptr;
    if (feed && (!stream || feedUrgency < Urgency(*stream, 0))) {
        // Held while it works: its voice may go meanwhile.
        const std::shared_ptr<VoiceFeed> held =
            *std::find_if(cache.feeds.begin(), cache.feeds.end(), [&](const auto& f) { return f.get() == feed; });
        lock.unlock();
        held->Fill(kPieceFrames);
        lock.lock();
    } else if (stream) {
        DecodeAPiece(cache, lock, stream);
    } else if (!cache.files.OpenQueued(lock, OpenSound,
                                       [&cache](Job opened) { return KeepOpened(cache, std::move(opened)); })) {
        // Voices free room in their feeds without telling anyone (the device's callback must
        // not take this lock): while there are feeds, look again soon.
        return cache.feeds.empty() ? DecoderLoop::Result::kIdle : DecoderLoop::Result::kLookAgainSoon;
    }
    return DecoderLoop::Result::kWorked;
}

// Ends the decoding between two pieces; sounds still decoding end where they are, since at
// exit nobody waits for the rest of a tune.
void Clear(Cache& cache) {
    cache.files.Clear();
    const auto lock = cache.files.Lock();
    for (const Job& job : cache.jobs) job->Abandon();
    cache.jobs.clear();
    for (const auto& feed : cache.feeds) feed->Stop();
    cache.feeds.clear();
}

Cache::~Cache() { Clear(*this); }

}  // namespace

// A sound not opened yet is opened here rather than wait for the queue to reach it, or for the
// thread to finish opening it.
std::shared_ptr<const SoundData> LoadSharedSound(const std::string& path) {
    Cache& cache = State();
    return cache.files.Load(path, OpenSound, [&cache](Job opened) { return KeepOpened(cache, std::move(opened)); });
}

void PrefetchSounds(std::vector<std::string> paths) {
    Cache& cache = State();
    const auto lock = cache.files.Lock();
    cache.files.Queue(paths);
}

std::vector<std::string> SoundFilesUnder(const std::string& folder, std::size_t limit) {
    return SmallestFirst(ScanDataFiles(folder, {".mp3", ".wav"}, limit));
}

void WaitForFrame(const SoundData& data, int frame) {
    Cache& cache = State();
    while (!data.Has(frame)) {
        auto lock = cache.files.Lock();
        const auto job =
            std::find_if(cache.jobs.begin(), cache.jobs.end(), [&](const Job& j) { return j->Data().get() == &data; });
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
    const auto lock = cache.files.Lock();
    cache.feeds.push_back(std::move(feed));
    cache.files.Wake();
}

void WakeDecoder() {
    Cache& cache = State();
    const auto lock = cache.files.Lock();
    cache.files.Wake();
}

void ClearSoundCache() { Clear(State()); }

}  // namespace kit::audio
