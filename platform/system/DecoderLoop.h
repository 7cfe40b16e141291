// Where a cache's background decoding runs: on a thread of its own at a lower priority where
// the platform has threads, or in pieces between frames where it has none (the web page).
#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace kit {

class DecoderLoop {
public:
    // `piece` is called with the lock on the cache's mutex held (it may unlock around slow
    // work) and does one piece of work; false when nothing is left to do for now.
    using Piece = std::function<bool(std::unique_lock<std::mutex>&)>;

    DecoderLoop(std::mutex& mutex, Piece piece);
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

// Where the decoding runs between frames: runs pieces of the woken loops, at least one
// when any is waiting, until about `budgetMs` milliseconds have gone.
void RunDecoderPieces(double budgetMs);

}  // namespace kit
