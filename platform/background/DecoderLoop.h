// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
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

    // `stepsBehind` is how far the loop stays behind the game's thread, as nice counts steps
    // (1..19, more yields more); where there is one thread, loops further behind run their
    // pieces after the others.
    DecoderLoop(std::mutex& mutex, int stepsBehind, Piece piece);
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
