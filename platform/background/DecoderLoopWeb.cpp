// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoding in pieces between frames, for a page that has no threads.
#include "platform/background/DecoderLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/background/DecoderPieces.h"

namespace kit {

struct DecoderLoop::State {
    std::mutex& mutex;
    int stepsBehind;
    Piece piece;
};

namespace {

// The loops with work left, those least far behind first.
std::vector<DecoderLoop::State*>& Woken() {
    static std::vector<DecoderLoop::State*> woken;
    return woken;
}

}  // namespace

DecoderLoop::DecoderLoop(std::mutex& mutex, int stepsBehind, Piece piece)
    : state_(new State{mutex, stepsBehind, std::move(piece)}) {}

DecoderLoop::~DecoderLoop() { Stop(); }

void DecoderLoop::Wake() {
    std::vector<State*>& woken = Woken();
    if (std::find(woken.begin(), woken.end(), state_.get()) != woken.end()) return;
    woken.push_back(state_.get());
    std::stable_sort(woken.begin(), woken.end(),
                     [](const State* a, const State* b) { return a->stepsBehind < b->stepsBehind; });
}

void DecoderLoop::Stop() { std::erase(Woken(), state_.get()); }

void RunDecoderPieces(double budgetMs) {
    const double start = emscripten_get_now();
    const auto spent = [&] { return emscripten_get_now() - start >= budgetMs; };
    // Each woken loop in turn, until it has nothing more for now: one that must look again
    // soon stays woken for the next frame, one that is idle waits for its next Wake.
    const std::vector<DecoderLoop::State*> turn = Woken();
    for (DecoderLoop::State* state : turn) {
        DecoderLoop::Result result = DecoderLoop::Result::kWorked;
        while (result == DecoderLoop::Result::kWorked) {
            std::unique_lock lock(state->mutex);
            result = state->piece(lock);
            if (spent()) break;
        }
        if (result == DecoderLoop::Result::kIdle) std::erase(Woken(), state);
        if (spent()) return;
    }
}

}  // namespace kit
