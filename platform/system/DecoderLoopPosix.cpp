// Decoding on a thread of its own, behind the game's thread.
#include "platform/system/DecoderLoop.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <thread>

namespace kit {
namespace {

// Behind the game thread on a shared core: a pass must not wait on decoding that is seconds
// ahead of what plays. Lowering its own priority needs no rights, and on Linux nice applies
// to this thread alone.
constexpr int kDecoderNice = 10;

}  // namespace

struct DecoderLoop::State {
    std::mutex& mutex;
    Piece piece;
    std::condition_variable work;
    std::thread thread;
    bool stopping = false;
};

DecoderLoop::DecoderLoop(std::mutex& mutex, Piece piece) : state_(new State{mutex, std::move(piece), {}, {}}) {}

DecoderLoop::~DecoderLoop() { Stop(); }

void DecoderLoop::Wake() {
    State& state = *state_;
    if (!state.thread.joinable()) {
        state.thread = std::thread([&state] {
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kDecoderNice);
            std::unique_lock lock(state.mutex);
            while (!state.stopping)
                if (!state.piece(lock)) state.work.wait(lock);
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
