// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// One voice's window onto a long sound: the decoder thread converts the frames ahead of the voice
// into a small ring, so that a ten-minute track holds a few seconds in memory, not the whole.
//
// The voice reads the ring in order and the decoder writes it in order: from where the voice
// was sent, on to the sound's end, then round from the end of the head (the start every load
// decodes at once) again and again, as a loop plays. A voice sent anywhere else starts the
// decoder over there. One reader (the voice's mixing) and one writer (the decoder thread),
// talking through three atomics, so that the device's callback never waits on a lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/Converter.h"

namespace kit::audio {

// Opens the sound's file again from its start, for a decoder of its own; null when it cannot.
using ConverterFactory = std::function<std::unique_ptr<Converter>()>;

class VoiceFeed {
public:
    // Frames [0, head) are the sound's head, which the voice reads from the shared samples.
    VoiceFeed(ConverterFactory reopen, int head, int length);
    VoiceFeed(const VoiceFeed&) = delete;
    VoiceFeed& operator=(const VoiceFeed&) = delete;

    // The reader's side. Frames readable from `frame` (head <= frame < length) in one run, at
    // *samples (interleaved stereo); 0 while the decoder has not got there. Asking for a frame
    // other than the one after the last read sends the decoder there.
    int Peek(int frame, const std::int16_t** samples);
    void Consume(int frames);
    // The voice will read on from `frame` (from the head's end while it plays in the head):
    // the decoder should get the frames from there ready.
    void ExpectAt(int frame);
    // Blocks until Peek(frame) gives frames, or the feed stopped.
    void WaitFor(int frame);
    // No more frames will come: the file broke off, or the decoder thread stopped.
    bool Stopped() const { return stopped_.load(std::memory_order_acquire); }

    // The decoder's side: converts up to `frames` more (or skips ahead towards where the voice
    // was sent), then returns; false when there was nothing to do, or when another thread is
    // filling it (a waiting reader fills it itself, see WaitFor).
    bool Fill(int frames);
    // How soon it needs decoding, lowest first; -1 when it needs none.
    std::int64_t Urgency() const;
    void Stop();

private:
    static constexpr int kRingFrames = 2 * 44100;  // two seconds ahead of the voice
    static constexpr std::uint64_t kCountBits = 48;
    static constexpr std::uint64_t kCountMask = (std::uint64_t{1} << kCountBits) - 1;

    // The sound frame of the ring's k-th frame since the voice was sent to `start`.
    std::int64_t FrameAt(std::int64_t start, std::int64_t k) const;
    void SendTo(int frame);
    bool FillOwned(int frames);
    // Decoder side: frames the reader has read since it was sent where `generation` asked.
    std::int64_t ReadIn(std::uint32_t generation) const;
    // Decoder side: the converter standing at `frame`, reopened when it already passed it.
    bool MoveTo(std::int64_t frame);

    const ConverterFactory reopen_;
    const int head_;
    const int length_;

    // Written by the reader: (generation << 32) | frame the voice was sent to.
    std::atomic<std::uint64_t> request_{0};
    // Written by the reader: (generation << 48) | frames read in that generation.
    std::atomic<std::uint64_t> consumed_{0};
    // Written by the decoder: (generation << 48) | frames written in that generation.
    std::atomic<std::uint64_t> published_{0};
    std::atomic<bool> stopped_{false};
    std::atomic<int> waiting_{0};
    std::atomic<bool> filling_{false};  // whoever sets it owns the decoder's side below

    // The reader's own.
    std::uint32_t generation_ = 0;  // 0: never sent anywhere, so nothing is decoded yet
    std::int64_t start_ = 0;
    std::int64_t read_ = 0;

    // The decoder's own.
    std::unique_ptr<std::int16_t[]> ring_;  // made on the first request: seen by the reader through published_
    std::uint32_t decoderGeneration_ = 0;
    std::int64_t written_ = 0;
    std::int64_t target_ = 0;  // the sound frame the next ring frame holds
    std::unique_ptr<Converter> converter_;
};

}  // namespace kit::audio
