// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A beam search over the girl's position and speed, frame by frame, with the stage's steering.
//
// Apples fall the same whatever she does, so a plan is her place, her speed and which apples
// are still pending.
#include "tools/course/CourseSolver.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "platform/Platform.h"
#include "stage/Steering.h"

namespace {

constexpr int kInputs[3] = {0, kPadLeft, kPadRight};
constexpr int kNoMargin = 100000;
constexpr std::size_t kMaxInPlay = 64;  // pending apples are bits of one word

struct State {
    int x = kGirlStartX;
    double speed = 0.0;
    std::uint64_t pending = 0;  // bit i: apple i of this frame's in-play list not caught yet
    int margin = kNoMargin;
    int tightestApple = -1;
    int caught = 0;
    std::uint32_t parent = 0;
    int input = 0;
    int keyChanges = 0;  // a steadier plan is easier to follow and to read as a script
    int urgency = 0;     // ranking: quarter frames of slack the most pressing apple still leaves
};

// Where she stands right under an apple as it passes her height, where her reach is widest:
// the place to aim for.
int Underneath(const AppleTrack& track) {
    int centre = kGirlStartX;
    int width = -1;
    for (const AppleStep& step : track.steps) {
        if (!step.empty() && step.hi - step.lo > width) {
            width = step.hi - step.lo;
            centre = (step.lo + step.hi) / 2;
        }
    }
    return centre;
}

class Search {
public:
    Search(const AppleTracks& tracks, const SolveOptions& options) : tracks_(tracks), options_(options) {
        for (const AppleTrack& track : tracks.apples) {
            targets_.push_back(Underneath(track));
            if (track.mustCatch && !track.steps.empty()) {
                lastFrame_ = std::max(lastFrame_, track.missFrame);
                mustCatch_.push_back(track.index);
            }
        }
    }

    SolveResult Run() {
        SolveResult result;
        result.mustCatch = static_cast<int>(mustCatch_.size());
        std::vector<State> frontier(1);
        std::vector<int> previousList;
        for (int frame = tracks_.startFrame; frame <= lastFrame_; ++frame) {
            const std::vector<int>& list = tracks_.InPlayAt(frame);
            if (list.size() > kMaxInPlay) throw std::runtime_error("more than 64 apples in play at once");
            std::vector<State> next = Step(frame, frontier, previousList, list);
            if (next.empty()) return Failure(result, frame, frontier);
            frontier = std::move(next);
            previousList = list;
        }
        const State& best = *std::min_element(frontier.begin(), frontier.end(), Better);
        result.cleared = true;
        result.caught = best.caught;
        result.tightestMargin = best.margin == kNoMargin ? 0 : best.margin;
        result.tightestApple = best.tightestApple;
        result.padBits = Inputs(best);
        return result;
    }

private:
    std::vector<State> Step(int frame, const std::vector<State>& frontier, const std::vector<int>& previousList,
                            const std::vector<int>& list) {
        // Bit j of the new list takes bit from[j] of the old one, or is a newcomer.
        std::uint64_t newcomers = 0;
        std::vector<int> from(list.size(), -1);
        for (std::size_t j = 0; j < list.size(); ++j) {
            const auto old = std::find(previousList.begin(), previousList.end(), list[j]);
            if (old == previousList.end())
                newcomers |= std::uint64_t{1} << j;
            else
                from[j] = static_cast<int>(old - previousList.begin());
        }
        std::vector<State> candidates;
        candidates.reserve(frontier.size() * 3);
        kills_.clear();
        for (std::size_t p = 0; p < frontier.size(); ++p) {
            const State& before = frontier[p];
            std::uint64_t pending = newcomers;
            for (std::size_t j = 0; j < list.size(); ++j)
                if (from[j] >= 0 && (before.pending >> from[j] & 1u)) pending |= std::uint64_t{1} << j;
            for (int input = 0; input < 3; ++input) {
                State after = before;
                after.parent = static_cast<std::uint32_t>(p);
                after.input = input;
                if (input != before.input) ++after.keyChanges;
                after.pending = pending;
                bool facingRight = true;
                SteerPlayer(kInputs[input], options_.extraCourse, after.x, after.speed, facingRight);
                if (Judge(frame, list, after)) candidates.push_back(after);
            }
        }
        std::vector<State> kept = KeepBest(frame, std::move(candidates));
        // A frame no plan lives through leaves no history: the plans up to it are the answer then.
        if (kept.empty()) return kept;
        history_.emplace_back();
        for (const State& state : kept)
            history_.back().push_back(state.parent << 2 | static_cast<std::uint32_t>(state.input));
        return kept;
    }

    // The catch test of one frame for one plan; false when an apple falls.
    bool Judge(int frame, const std::vector<int>& list, State& state) {
        for (std::uint64_t bits = state.pending; bits != 0; bits &= bits - 1) {
            const int j = std::countr_zero(bits);
            const AppleTrack& track = tracks_.apples[static_cast<std::size_t>(list[static_cast<std::size_t>(j)])];
            const AppleStep& step = track.steps[static_cast<std::size_t>(frame - track.firstFrame)];
            if (step.lo <= state.x && state.x <= step.hi) {
                state.pending &= ~(std::uint64_t{1} << j);
                ++state.caught;
                if (track.mustCatch && track.lastChance - frame < state.margin) {
                    state.margin = track.lastChance - frame;
                    state.tightestApple = track.index;
                }
            } else if (track.mustCatch && track.reachable && frame == track.lastChance) {
                NearMiss(track, state.x, step);
                if (frame == track.missFrame) {
                    Kill(track);
                    return false;
                }
            } else if (track.mustCatch && frame == track.missFrame) {
                Kill(track);
                return false;
            }
        }
        return true;
    }

    // How close a plan came to an apple in the last frame it could be caught.
    void NearMiss(const AppleTrack& track, int x, const AppleStep& step) {
        const int distance = x < step.lo ? step.lo - x : x - step.hi;
        auto [it, added] = nearMiss_.emplace(track.index, distance);
        if (!added) it->second = std::min(it->second, distance);
    }

    void Kill(const AppleTrack& track) { kills_.insert(track.index); }

    // Frames to spare for the most pressing apple: pending ones, and the next to come.
    int Urgency(int frame, const std::vector<int>& list, const State& state) const {
        int urgency = 4 * kNoMargin;
        for (std::uint64_t bits = state.pending; bits != 0; bits &= bits - 1) {
            const AppleTrack& track =
                tracks_.apples[static_cast<std::size_t>(list[static_cast<std::size_t>(std::countr_zero(bits))])];
            if (track.mustCatch) urgency = std::min(urgency, Slack(frame, track, state));
        }
        const auto next = std::upper_bound(mustCatch_.begin(), mustCatch_.end(), frame, [this](int f, int index) {
            return f < tracks_.apples[static_cast<std::size_t>(index)].firstFrame;
        });
        if (next != mustCatch_.end())
            urgency = std::min(urgency, Slack(frame, tracks_.apples[static_cast<std::size_t>(*next)], state));
        return urgency;
    }

    int Slack(int frame, const AppleTrack& track, const State& state) const {
        const int offset = targets_[static_cast<std::size_t>(track.index)] - state.x;
        // Straight under it is best: that is where it comes within reach first.
        const double distance = std::abs(offset);
        double frames = distance / 4.0;
        if (options_.extraCourse && distance > 0) {
            const double toward = offset > 0 ? state.speed : -state.speed;
            // Turning round costs the braking and the ground lost; speeding up costs half the build-up.
            if (toward < 0)
                frames += -toward / 0.14 + toward * toward / 0.28 / 4.0 + 16.0;
            else
                frames += (4.4 - std::min(toward, 4.4)) / 0.28;
        }
        return 4 * (track.lastChance - frame) - static_cast<int>(std::lround(4.0 * frames));
    }

    // The plan that leaves the most slack first; the rest only makes the choice repeatable.
    static bool Better(const State& a, const State& b) {
        const int aScore = std::min(4 * a.margin, a.urgency);
        const int bScore = std::min(4 * b.margin, b.urgency);
        if (aScore != bScore) return aScore > bScore;
        // Then the plan with more apples in the basket: timed ones are worth taking too.
        if (a.caught != b.caught) return a.caught > b.caught;
        if (a.urgency != b.urgency) return a.urgency > b.urgency;
        if (a.margin != b.margin) return a.margin > b.margin;
        if (a.keyChanges != b.keyChanges) return a.keyChanges < b.keyChanges;
        // With nothing else to choose between them, she stays near the middle.
        const int aOff = std::abs(a.x - kGirlStartX);
        const int bOff = std::abs(b.x - kGirlStartX);
        if (aOff != bOff) return aOff < bOff;
        if (a.x != b.x) return a.x < b.x;
        if (a.speed != b.speed) return a.speed < b.speed;
        return a.pending < b.pending;
    }

    std::vector<State> KeepBest(int frame, std::vector<State> candidates) {
        const std::vector<int>& list = tracks_.InPlayAt(frame);
        // Same place and speed: keep only plans that no other beats on both caught apples and
        // margin. Plans of one place are chained through `sameNext_`, heads in `firstAt_`.
        firstAt_.clear();
        sameNext_.clear();
        std::vector<State> unique;
        unique.reserve(candidates.size());
        for (State& candidate : candidates) {
            std::uint64_t speedBits = 0;
            std::memcpy(&speedBits, &candidate.speed, sizeof speedBits);
            const std::uint64_t key = static_cast<std::uint64_t>(candidate.x) * 0x9E3779B97F4A7C15ull ^ speedBits;
            const auto [head, fresh] = firstAt_.emplace(key, kNone);
            bool beaten = false;
            for (std::uint32_t other = head->second; other != kNone; other = sameNext_[other]) {
                State& kept = unique[other];
                if (kept.x != candidate.x || kept.speed != candidate.speed) continue;
                const bool keptCovers = (kept.pending & ~candidate.pending) == 0 && kept.margin >= candidate.margin;
                const bool candidateCovers =
                    (candidate.pending & ~kept.pending) == 0 && candidate.margin >= kept.margin;
                if (keptCovers) {
                    beaten = true;
                    break;
                }
                if (candidateCovers) {
                    kept = candidate;
                    beaten = true;
                    break;
                }
            }
            if (beaten) continue;
            sameNext_.push_back(head->second);
            head->second = static_cast<std::uint32_t>(unique.size());
            unique.push_back(candidate);
        }
        for (State& state : unique) state.urgency = Urgency(frame, list, state);
        const auto better = Better;
        if (unique.size() <= options_.beamWidth) return unique;
        // Only which plans stay matters, not their order: select on indices, which move cheaply.
        std::vector<std::uint32_t> order(unique.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        const auto nth = order.begin() + static_cast<std::ptrdiff_t>(options_.beamWidth);
        std::nth_element(order.begin(), nth, order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return better(unique[a], unique[b]); });
        order.resize(options_.beamWidth);
        std::sort(order.begin(), order.end());
        std::vector<State> kept;
        kept.reserve(order.size());
        for (const std::uint32_t i : order) kept.push_back(unique[i]);
        return kept;
    }

    std::vector<int> Inputs(const State& last) const {
        std::vector<int> inputs(history_.size());
        std::uint32_t at = last.parent << 2 | static_cast<std::uint32_t>(last.input);
        for (std::size_t frame = history_.size(); frame-- > 0;) {
            inputs[frame] = kInputs[at & 3u];
            if (frame > 0) at = history_[frame - 1][at >> 2];
        }
        return inputs;
    }

    // `frontier`: the plans that lived through the frame before.
    SolveResult Failure(SolveResult& result, int frame, const std::vector<State>& frontier) const {
        result.failedFrame = frame;
        const State& furthest = *std::min_element(frontier.begin(), frontier.end(), Better);
        result.caught = furthest.caught;
        result.padBits = Inputs(furthest);
        // Of the apples that fell in this frame, the one missed by the narrowest gap.
        int best = INT_MAX;
        for (const int index : kills_) {
            const auto near = nearMiss_.find(index);
            const int distance = near == nearMiss_.end() ? INT_MAX : near->second;
            if (result.failedApple < 0 || distance < best) {
                best = distance;
                result.failedApple = index;
            }
        }
        result.failedDistance = best;
        return result;
    }

    const AppleTracks& tracks_;
    const SolveOptions& options_;
    std::vector<int> targets_;    // where to stand for each apple
    std::vector<int> mustCatch_;  // apples in order of their start frames
    int lastFrame_ = INT_MIN;
    std::vector<std::vector<std::uint32_t>> history_;  // per frame: parent << 2 | input of each kept plan
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::unordered_map<std::uint64_t, std::uint32_t> firstAt_;
    std::vector<std::uint32_t> sameNext_;
    std::set<int> kills_;          // apples that fell in this frame in some plan
    std::map<int, int> nearMiss_;  // apple to the smallest gap by which a plan missed it
};

}  // namespace

SolveResult SolveCourse(const AppleTracks& tracks, const SolveOptions& options) {
    return Search(tracks, options).Run();
}

std::vector<int> CatchFrames(const AppleTracks& tracks, const std::vector<int>& padBits, bool extraCourse) {
    std::vector<int> caughtIn(tracks.apples.size(), -1);
    int x = kGirlStartX;
    double speed = 0.0;
    bool facingRight = true;
    for (int frame = tracks.startFrame; frame <= tracks.endFrame; ++frame) {
        const std::size_t i = static_cast<std::size_t>(frame - tracks.startFrame);
        SteerPlayer(i < padBits.size() ? padBits[i] : 0, extraCourse, x, speed, facingRight);
        for (const int index : tracks.InPlayAt(frame)) {
            const AppleTrack& track = tracks.apples[static_cast<std::size_t>(index)];
            const AppleStep& step = track.steps[static_cast<std::size_t>(frame - track.firstFrame)];
            int& caught = caughtIn[static_cast<std::size_t>(index)];
            if (caught < 0 && step.lo <= x && x <= step.hi) caught = frame;
        }
    }
    return caughtIn;
}
