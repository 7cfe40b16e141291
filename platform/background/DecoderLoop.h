// Where a cache's background decoding runs: on a thread of its own at a lower priority where
// the platform has threads, or in pieces between frames where it has none (the web page).
#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace kit {

class DecoderLoop {
public:
    enum class Result {
        kWorked,         // did one piece; there may be more
        kIdle,           // nothing to do until the next Wake
        kLookAgainSoon,  // nothing now, but work may come without a Wake (a ring being read)
    };
    // `piece` is called with the lock on the cache's mutex held (it may unlock around slow
    // work) and does at most one piece of work.
    using Piece = std::function<Result(std::unique_lock<std::mutex>&)>;
    // Sounds come before pictures: a playing voice, or the frame loop, may be waiting on a
    // sound, while a picture is only decoded ahead of a load that can decode it itself.
    enum class Rank { kSounds, kPictures };

    DecoderLoop(std::mutex& mutex, Rank rank, Piece piece);
    ~DecoderLoop();
    DecoderLoop(const DecoderLoop&) = delete;
    DecoderLoop& operator=(const DecoderLoop&) = delete;

    // There is new work. The caller holds the mutex.
    void Wake();
    // Stops between two pieces, until the next Wake. The caller does not hold the mutex.
    void Stop();

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace kit
