// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Reading a sound file's frames ahead of the resampler and dropping those it no longer needs.
#include "platform/audio/Converter.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace kit::audio {

Converter::Converter(std::unique_ptr<SoundSource> source)
    : source_(std::move(source)), resampler_(source_->Rate(), kSampleRate) {}

std::int64_t Converter::Frames() const {
    return source_->Frames() < 0 ? -1 : resampler_.OutputFrames(source_->Frames());
}

void Converter::ReadUpTo(std::int64_t end, std::int64_t keepFrom) {
    constexpr int kReadFrames = 4096;
    while (!inputEnded_ && InputEnd() < end) {
        // Frames no output frame needs any more go first, so a long skip holds little.
        const std::int64_t drop = std::clamp(keepFrom, inputStart_, InputEnd()) - inputStart_;
        input_.erase(input_.begin(), input_.begin() + 2 * drop);
        inputStart_ += drop;
        const std::size_t had = input_.size();
        input_.resize(had + 2 * kReadFrames);
        const int got = source_->Read(input_.data() + had, kReadFrames);
        input_.resize(had + 2 * static_cast<std::size_t>(got));
        inputEnded_ = got < kReadFrames;
    }
}

void Converter::SkipTo(std::int64_t frame) {
    next_ = std::max(next_, frame);
    ReadUpTo(resampler_.FirstInput(next_), resampler_.FirstInput(next_));
}

int Converter::Produce(std::int16_t* out, int count) {
    const std::int64_t first = resampler_.FirstInput(next_);
    ReadUpTo(resampler_.FirstInput(next_ + count - 1) + resampler_.Span(), first);
    std::int64_t frames = count;
    if (inputEnded_ && (source_->Broken() || InputEnd() < source_->Frames())) {
        // The file broke off before its announced end: the sound ends where its frames end.
        frames = std::clamp<std::int64_t>(resampler_.OutputFrames(InputEnd()) - next_, 0, count);
    }
    resampler_.Render(input_.data(), inputStart_, InputEnd() - inputStart_, next_, static_cast<int>(frames), out);
    next_ += frames;
    // Only the frames the next output frame is made of are kept.
    const std::int64_t keepFrom = std::clamp(resampler_.FirstInput(next_), inputStart_, InputEnd());
    input_.erase(input_.begin(), input_.begin() + 2 * (keepFrom - inputStart_));
    inputStart_ = keepFrom;
    return static_cast<int>(frames);
}

}  // namespace kit::audio
