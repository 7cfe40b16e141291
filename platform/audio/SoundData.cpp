// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A sound's samples, and the hand-over of decoded frames from the decoder thread to the mixer.
#include "platform/audio/SoundData.h"

#include <algorithm>
#include <utility>

namespace kit::audio {

SoundData::SoundData(Pcm pcm)
    : whole_(std::move(pcm.samples)),
      samples_(whole_.data()),
      frames_(static_cast<int>(whole_.size() / 2)),
      held_(frames_) {
    progress_.store(static_cast<std::uint32_t>(frames_) | kEnded, std::memory_order_relaxed);
}

SoundData::SoundData(int frames)
    : growing_(new std::int16_t[2 * static_cast<std::size_t>(std::max(frames, 1))]),
      writable_(growing_.get()),
      samples_(growing_.get()),
      frames_(std::max(frames, 1)),
      held_(frames_) {}

SoundData::SoundData(int frames, int head, ConverterFactory reopen) : SoundData(head) {
    frames_ = std::max(frames, held_);
    reopen_ = std::move(reopen);
}

SoundData::Progress SoundData::Ready() const {
    const std::uint32_t progress = progress_.load(std::memory_order_acquire);
    const int ready = static_cast<int>(progress & ~kEnded);
    // A full buffer is the end too: the length was known exactly.
    return {ready, (progress & kEnded) != 0 || ready == held_};
}

void SoundData::WaitFor(int frame) const {
    for (;;) {
        const std::uint32_t seen = progress_.load(std::memory_order_acquire);
        const int ready = static_cast<int>(seen & ~kEnded);
        if (frame < ready || (seen & kEnded) != 0 || ready == held_) return;
        waiters_.fetch_add(1, std::memory_order_relaxed);
        progress_.wait(seen, std::memory_order_acquire);
        waiters_.fetch_sub(1, std::memory_order_relaxed);
    }
}

void SoundData::Publish(int frames) {
    const int ready = Ready().ready;
    const int next = ready + std::clamp(frames, 0, held_ - ready);
    // Release: the samples written below `next` are seen by whoever reads the new count.
    progress_.store(static_cast<std::uint32_t>(next), std::memory_order_release);
    progress_.notify_all();
}

void SoundData::End() {
    progress_.fetch_or(kEnded, std::memory_order_release);
    progress_.notify_all();
}

}  // namespace kit::audio
