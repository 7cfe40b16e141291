// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A loaded sound's samples as the mixer reads them: whole at load, or filled in by a decoder thread.
//
// Decoding a minute of music at load costs tens of milliseconds, dropped frames on a scene
// change. A streamed sound knows its exact length from the start and gets its whole buffer
// at once, so the mixer can read the part already decoded while the decoder writes further on.
// A long one holds only its head here; its voices read the rest through their own feeds.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/SoundDecode.h"
#include "platform/audio/VoiceFeed.h"

namespace kit::audio {

class SoundData {
public:
    // What the decoder has published: frames [0, ready) may be read. Once `ended`, ready is
    // the sound's final length.
    struct Progress {
        int ready = 0;
        bool ended = false;
    };

    // A sound decoded whole.
    explicit SoundData(Pcm pcm);
    // Room for `frames` stereo frames (at least 1), written in order by one decoder thread.
    explicit SoundData(int frames);
    // A long sound of `frames` frames that holds only its first `head` frames (written as
    // above); each voice reads the rest through a VoiceFeed of its own made by `reopen`.
    SoundData(int frames, int head, ConverterFactory reopen);
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    // The length the file declared: the sound's length unless the decode breaks off early.
    int Frames() const { return frames_; }
    // The frames held here: all of them, or a long sound's head.
    int Held() const { return held_; }
    bool IsLong() const { return static_cast<bool>(reopen_); }
    const ConverterFactory& Reopen() const { return reopen_; }
    std::size_t Bytes() const { return static_cast<std::size_t>(held_) * 2 * sizeof(std::int16_t); }
    const std::int16_t* Samples() const { return samples_; }
    Progress Ready() const;
    // Blocks until `frame` is readable or the sound has ended before it.
    void WaitFor(int frame) const;
    bool Has(int frame) const {
        const Progress progress = Ready();
        return frame < progress.ready || progress.ended;
    }
    // Someone is blocked in WaitFor: the decoder should turn to this sound first.
    bool Awaited() const { return waiters_.load(std::memory_order_relaxed) > 0; }
    // The mixer's note of how far its voices stand (-1: none playing), so that the decoder
    // feeds first the sound whose voices are nearest to what is decoded. Only a hint.
    void NotePlayed(int frame) const { played_.store(frame, std::memory_order_relaxed); }
    int Played() const { return played_.load(std::memory_order_relaxed); }

    // The decoder's side. Where the next frames go, and how many still fit.
    std::int16_t* Tail() { return writable_ + 2 * static_cast<std::size_t>(Ready().ready); }
    int Room() const { return held_ - Ready().ready; }
    // Makes `frames` more frames readable (at most Room()).
    void Publish(int frames);
    // No more frames will come: the length is what was published.
    void End();

private:
    static constexpr std::uint32_t kEnded = 1u << 31;

    std::vector<std::int16_t> whole_;
    // Left uninitialised: the decoder touches each page once, when it writes it.
    std::unique_ptr<std::int16_t[]> growing_;
    std::int16_t* writable_ = nullptr;
    const std::int16_t* samples_ = nullptr;
    int frames_ = 0;
    int held_ = 0;
    ConverterFactory reopen_;
    // Frames ready, with kEnded set once nothing more comes: one atomic, so the mixer always
    // sees the two together.
    std::atomic<std::uint32_t> progress_{0};
    mutable std::atomic<int> waiters_{0};
    mutable std::atomic<int> played_{-1};
};

}  // namespace kit::audio
