// Sound files to SoundData: a piece at a time when the length is known, else whole.
#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <utility>

#include "platform/audio/SoundDecode.h"

namespace kit::audio {

SoundStream::SoundStream(std::unique_ptr<SoundSource> source)
    : source_(std::move(source)), resampler_(source_ ? source_->Rate() : kSampleRate, kSampleRate) {}

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& path, int firstFrames) {
    std::vector<std::uint8_t> bytes;
    if (!ReadSoundFile(path, &bytes)) return nullptr;
    std::unique_ptr<SoundSource> source = OpenSoundSource(std::move(bytes));
    if (!source) return nullptr;
    if (source->Frames() < 0) {
        // Only decoding it all tells how long it is: done here, at once.
        Pcm pcm;
        if (!DecodeWhole(*source, &pcm)) return nullptr;
        std::unique_ptr<SoundStream> whole(new SoundStream(nullptr));
        whole->data_ = std::make_shared<SoundData>(std::move(pcm));
        return whole;
    }
    std::unique_ptr<SoundStream> stream(new SoundStream(std::move(source)));
    const std::int64_t frames = stream->resampler_.OutputFrames(stream->source_->Frames());
    if (frames <= 0 || frames > kMaxSoundFrames) return nullptr;
    stream->data_ = std::make_shared<SoundData>(static_cast<int>(frames));
    // A short sound, an effect, is decoded whole here: the thread would only add a wait.
    stream->Continue(frames - firstFrames < kPieceFrames ? static_cast<int>(frames) : firstFrames);
    if (stream->data_->Ready().ready == 0) return nullptr;  // broke at once
    return stream;
}

void SoundStream::ReadUpTo(std::int64_t end) {
    constexpr int kReadFrames = 4096;
    while (!inputEnded_ && inputStart_ + static_cast<std::int64_t>(input_.size() / 2) < end) {
        const std::size_t had = input_.size();
        input_.resize(had + 2 * kReadFrames);
        const int got = source_->Read(input_.data() + had, kReadFrames);
        input_.resize(had + 2 * static_cast<std::size_t>(got));
        inputEnded_ = got < kReadFrames;
    }
}

void SoundStream::Continue(int frames) {
    if (!source_) return;
    const std::int64_t next = data_->Ready().ready;
    std::int64_t count = std::min(frames, data_->Room());
    ReadUpTo(resampler_.FirstInput(next + count - 1) + resampler_.Span());
    const std::int64_t inputEnd = inputStart_ + static_cast<std::int64_t>(input_.size() / 2);
    bool last = next + count == data_->Frames();
    if (inputEnded_ && (source_->Broken() || inputEnd < source_->Frames())) {
        // The file broke off before its announced end: the sound ends where its frames end.
        count = std::clamp<std::int64_t>(resampler_.OutputFrames(inputEnd) - next, 0, count);
        last = true;
    }
    resampler_.Render(input_.data(), inputStart_, inputEnd - inputStart_, next, static_cast<int>(count),
                      data_->Tail());
    data_->Publish(static_cast<int>(count));
    // Only the frames the next output frame is made of are kept.
    const std::int64_t keepFrom = std::clamp(resampler_.FirstInput(next + count), inputStart_, inputEnd);
    input_.erase(input_.begin(), input_.begin() + 2 * (keepFrom - inputStart_));
    inputStart_ = keepFrom;
    if (last) Abandon();
}

void SoundStream::Abandon() {
    if (!source_) return;
    data_->End();
    source_.reset();  // the decoder and its copy of the file go now, not with the sound
    input_ = {};
}

}  // namespace kit::audio
