// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Preloaded by bench/seek.sh into the game watching a replay: presses the theatre's keys as a
// player would (pause, Right to the run's end, then seeks back) and prints on standard error, for
// each seek, the passes before the end it lands on and the nanoseconds from its first key to the
// present of that frame.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

// Presses in a row count from the pass being reached, and a seek always lands on another pass
// than the one shown: a frame the window already shows is not presented again.
struct Seek {
    int passesBeforeTheEnd;  // where it lands
    std::vector<SDL_Scancode> keys;
};

// Presents at the window's start that show every pass, before the theatre is paused.
constexpr int kSettlingPresents = 30;
constexpr int kRightsToTheEnd = 60;  // five seconds each: more than any course is long
constexpr int kIdleRounds = 10;      // paused frames between two seeks

const std::vector<Seek>& Seeks() {
    static const std::vector<Seek> seeks = {
        {300, {SDL_SCANCODE_LEFT}},
        {0, {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT}},
        {600, {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT}},
        {1200, {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT}},
        {1500, {SDL_SCANCODE_LEFT}},
    };
    return seeks;
}

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void Press(SDL_Scancode scancode) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        SDL_PushEvent(&event);
    }
}

struct Schedule {
    int presents = 0;
    int presentsAwaited = -1;  // the present the keys wait for, once all of a step's are pressed
    bool roundStarts = true;   // the next poll is the first of a pump's reading of input
    int rounds = 0;            // pump readings since the last step
    std::size_t seek = 0;
    std::size_t key = 0;
    long long pressedAt = 0;
    enum { kSettling, kToTheEnd, kSeeking, kDone } phase = kSettling;

    // One key at most in each of the pump's readings, so that each is a press of its own.
    void Round() {
        ++rounds;
        if (presentsAwaited >= 0) return;
        switch (phase) {
            case kSettling:
                if (presents < kSettlingPresents) return;
                Press(SDL_SCANCODE_SPACE);
                phase = kToTheEnd;
                return;
            case kToTheEnd:
                Press(SDL_SCANCODE_RIGHT);
                if (++key == kRightsToTheEnd) Await();
                return;
            case kSeeking:
                if (key == 0 && rounds < kIdleRounds) return;
                if (key == 0) pressedAt = NowNs();
                Press(Seeks()[seek].keys[key]);
                if (++key == Seeks()[seek].keys.size()) Await();
                return;
            case kDone:
                if (rounds == kIdleRounds) Press(SDL_SCANCODE_ESCAPE);
                return;
        }
    }
    void Await() {
        presentsAwaited = presents + 1;
        key = 0;
    }
    void Presented() {
        if (++presents != presentsAwaited) return;
        presentsAwaited = -1;
        rounds = 0;
        if (phase == kSeeking) {
            std::fprintf(stderr, "seek %d %lld\n", Seeks()[seek].passesBeforeTheEnd, NowNs() - pressedAt);
            if (++seek == Seeks().size()) phase = kDone;
        } else {
            phase = kSeeking;
        }
    }
};

Schedule& TheSchedule() {
    static Schedule schedule;
    return schedule;
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto next = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    Schedule& schedule = TheSchedule();
    if (schedule.roundStarts) schedule.Round();
    const int got = next(event);
    schedule.roundStarts = got == 0;
    return got;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto next = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    next(renderer);
    TheSchedule().Presented();
}
