// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The ring between one voice of a long sound and the decoder thread.
#include "platform/audio/VoiceFeed.h"

#include <algorithm>

#include "platform/audio/SoundCache.h"
#include "platform/audio/SoundStream.h"

namespace kit::audio {
namespace {

// A skip ahead decodes this much at a time, so that one piece of work stays short.
constexpr std::int64_t kSkipFrames = 10 * 44100;

}  // namespace

VoiceFeed::VoiceFeed(ConverterFactory reopen, int head, int length)
    : reopen_(std::move(reopen)), head_(head), length_(length) {}

std::int64_t VoiceFeed::FrameAt(std::int64_t start, std::int64_t k) const {
    const std::int64_t firstLap = length_ - start;
    return k < firstLap ? start + k : head_ + (k - firstLap) % (length_ - head_);
}

void VoiceFeed::SendTo(int frame) {
    generation_ = (generation_ + 1) & 0xFFFF;
    if (generation_ == 0) generation_ = 1;
    start_ = frame;
    read_ = 0;
    consumed_.store(std::uint64_t{generation_} << kCountBits, std::memory_order_relaxed);
    request_.store(std::uint64_t{generation_} << 32 | static_cast<std::uint32_t>(frame), std::memory_order_release);
}

int VoiceFeed::Peek(int frame, const std::int16_t** samples) {
    if (generation_ == 0 || FrameAt(start_, read_) != frame) SendTo(frame);
    const std::uint64_t published = published_.load(std::memory_order_acquire);
    if (published >> kCountBits != generation_) return 0;
    const std::int64_t ready = static_cast<std::int64_t>(published & kCountMask) - read_;
    const std::int64_t at = read_ % kRingFrames;
    *samples = ring_.get() + 2 * at;
    return static_cast<int>(std::min({ready, kRingFrames - at, length_ - std::int64_t{frame}}));
}

void VoiceFeed::Consume(int frames) {
    read_ += frames;
    consumed_.store(std::uint64_t{generation_} << kCountBits | static_cast<std::uint64_t>(read_),
                    std::memory_order_release);
}

void VoiceFeed::ExpectAt(int frame) {
    if (frame < head_ || frame >= length_) frame = head_;
    if (generation_ == 0 || FrameAt(start_, read_) != frame) SendTo(frame);
}

void VoiceFeed::WaitFor(int frame) {
    const std::int16_t* samples = nullptr;
    for (;;) {
        const std::uint64_t seen = published_.load(std::memory_order_acquire);
        if (Stopped() || Peek(frame, &samples) > 0) return;
        // Rather than sleep while a busy machine gives the decoder thread no time, the reader
        // fills it itself, unless the thread is at it: a piece at a time, only as far as it must.
        if (Fill(kPieceFrames)) continue;
        waiting_.fetch_add(1, std::memory_order_relaxed);
        WakeDecoder();
        published_.wait(seen, std::memory_order_acquire);
        waiting_.fetch_sub(1, std::memory_order_relaxed);
    }
}

std::int64_t VoiceFeed::ReadIn(std::uint32_t generation) const {
    const std::uint64_t consumed = consumed_.load(std::memory_order_acquire);
    return consumed >> kCountBits == generation ? static_cast<std::int64_t>(consumed & kCountMask) : 0;
}

std::int64_t VoiceFeed::Urgency() const {
    if (Stopped()) return -1;
    const std::uint64_t request = request_.load(std::memory_order_acquire);
    const auto generation = static_cast<std::uint32_t>(request >> 32);
    if (generation == 0) return -1;  // its voice has not played yet
    if (waiting_.load(std::memory_order_relaxed) > 0) return 0;
    // From published_, not the decoder side's own counts: whoever fills it may be elsewhere.
    const std::uint64_t published = published_.load(std::memory_order_acquire);
    if (published >> kCountBits != generation) return 1;  // sent elsewhere: nothing there yet
    const std::int64_t ahead = static_cast<std::int64_t>(published & kCountMask) - ReadIn(generation);
    return ahead >= kRingFrames ? -1 : 1 + ahead;
}

bool VoiceFeed::MoveTo(std::int64_t frame) {
    if (!converter_ || converter_->Next() > frame) {
        converter_ = reopen_();
        if (!converter_) return false;
    }
    converter_->SkipTo(std::min(frame, converter_->Next() + kSkipFrames));
    return true;
}

bool VoiceFeed::Fill(int frames) {
    if (filling_.exchange(true, std::memory_order_acquire)) return false;
    const bool worked = FillOwned(frames);
    filling_.store(false, std::memory_order_release);
    return worked;
}

bool VoiceFeed::FillOwned(int frames) {
    if (Urgency() < 0) return false;
    const std::uint64_t request = request_.load(std::memory_order_acquire);
    const auto generation = static_cast<std::uint32_t>(request >> 32);
    if (generation != decoderGeneration_) {
        // Left uninitialised, as the decoder writes before the reader may look.
        if (!ring_) ring_.reset(new std::int16_t[2 * std::size_t{kRingFrames}]);
        decoderGeneration_ = generation;
        written_ = 0;
        target_ = static_cast<std::int64_t>(request & 0xFFFFFFFFu);
        published_.store(std::uint64_t{generation} << kCountBits, std::memory_order_release);
    }
    if (target_ >= length_) target_ = head_;  // round the loop
    if (!converter_ || converter_->Next() != target_) {
        if (!MoveTo(target_)) {
            Stop();
            return false;
        }
        return true;  // a piece of skipping is a piece of work
    }
    const std::int64_t read = ReadIn(generation);
    const std::int64_t at = written_ % kRingFrames;
    const auto count = static_cast<int>(
        std::min({std::int64_t{frames}, kRingFrames - (written_ - read), kRingFrames - at, length_ - target_}));
    if (count <= 0) return false;
    const int made = converter_->Produce(ring_.get() + 2 * at, count);
    written_ += made;
    target_ += made;
    published_.store(std::uint64_t{generation} << kCountBits | static_cast<std::uint64_t>(written_),
                     std::memory_order_release);
    published_.notify_all();
    if (made < count) Stop();  // the file broke off before its end
    return true;
}

void VoiceFeed::Stop() {
    stopped_.store(true, std::memory_order_release);
    // Generation 0 is never asked for: readers see nothing more, and a waiting one wakes.
    published_.store(published_.load(std::memory_order_relaxed) == 0 ? 1 : 0, std::memory_order_release);
    published_.notify_all();
}

}  // namespace kit::audio
