// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoding on a thread of its own, behind the game's thread.
#include "platform/background/DecoderLoop.h"

#include <chrono>
#include <condition_variable>
#include <thread>

#include "platform/background/ThreadPriority.h"

namespace kit {
namespace {

// How soon a loop that may have work without being woken looks again.
constexpr std::chrono::milliseconds kLookAgain{5};

}  // namespace

struct DecoderLoop::State {
    std::mutex& mutex;
    int stepsBehind;
    Piece piece;
    std::condition_variable work;
    std::thread thread;
    bool stopping = false;
};

DecoderLoop::DecoderLoop(std::mutex& mutex, int stepsBehind, Piece piece)
    : state_(new State{mutex, stepsBehind, std::move(piece), {}, {}}) {}

DecoderLoop::~DecoderLoop() { Stop(); }

void DecoderLoop::Wake() {
    State& state = *state_;
    if (!state.thread.joinable()) {
        state.thread = std::thread([&state] {
            LowerThisThreadPriority(state.stepsBehind);
            std::unique_lock lock(state.mutex);
            while (!state.stopping) {
                switch (state.piece(lock)) {
                    case Result::kWorked:
                        break;
                    case Result::kIdle:
                        state.work.wait(lock);
                        break;
                    case Result::kLookAgainSoon:
                        state.work.wait_for(lock, kLookAgain);
                        break;
                }
            }
        });
    }
    state.work.notify_one();
}

void DecoderLoop::Stop() {
    State& state = *state_;
    {
        std::lock_guard lock(state.mutex);
        state.stopping = true;
        state.work.notify_all();
    }
    if (state.thread.joinable()) state.thread.join();
    std::lock_guard lock(state.mutex);
    state.stopping = false;
}

}  // namespace kit
