// Decoding in pieces between frames, for a page that has no threads.
#include "platform/system/DecoderLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace kit {

struct DecoderLoop::State {
    std::mutex& mutex;
    Piece piece;
};

namespace {

// The loops with work left, in the order they were woken.
std::vector<DecoderLoop::State*>& Woken() {
    static std::vector<DecoderLoop::State*> woken;
    return woken;
}

}  // namespace

DecoderLoop::DecoderLoop(std::mutex& mutex, Piece piece) : state_(new State{mutex, std::move(piece)}) {}

DecoderLoop::~DecoderLoop() { Stop(); }

void DecoderLoop::Wake() {
    if (std::find(Woken().begin(), Woken().end(), state_.get()) == Woken().end()) Woken().push_back(state_.get());
}

void DecoderLoop::Stop() { std::erase(Woken(), state_.get()); }

void RunDecoderPieces(double budgetMs) {
    const double start = emscripten_get_now();
    while (!Woken().empty()) {
        DecoderLoop::State* state = Woken().front();
        std::unique_lock lock(state->mutex);
        if (!state->piece(lock)) std::erase(Woken(), state);
        if (emscripten_get_now() - start >= budgetMs) return;
    }
}

}  // namespace kit
