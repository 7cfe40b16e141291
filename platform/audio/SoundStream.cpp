// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Sound files to SoundData: a piece at a time when the length is known, else whole.
#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <utility>

#include "platform/audio/SoundBytes.h"
#include "platform/audio/SoundDecode.h"

namespace kit::audio {

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& path, int firstFrames, int longFrames) {
    std::unique_ptr<SoundSource> source = OpenSoundSource(BytesOfFile(path, kMaxSoundFileBytes));
    if (!source) return nullptr;
    std::unique_ptr<SoundStream> stream(new SoundStream);
    if (source->Frames() < 0) {
        // Only decoding it all tells how long it is: done here, at once.
        Pcm pcm;
        if (!DecodeWhole(*source, &pcm)) return nullptr;
        stream->data_ = std::make_shared<SoundData>(std::move(pcm));
        return stream;
    }
    const std::int64_t fileFrames = source->Frames();
    stream->converter_ = std::make_unique<Converter>(std::move(source));
    const std::int64_t frames = stream->converter_->Frames();
    if (frames <= 0 || frames > kMaxSoundFrames) return nullptr;
    const auto length = static_cast<int>(frames);
    if (length > longFrames) {
        ConverterFactory reopen = [path, fileFrames]() -> std::unique_ptr<Converter> {
            std::unique_ptr<SoundSource> again = OpenSoundSource(BytesOfFile(path, kMaxSoundFileBytes), fileFrames);
            return again ? std::make_unique<Converter>(std::move(again)) : nullptr;
        };
        stream->data_ = std::make_shared<SoundData>(length, std::min(firstFrames, length), std::move(reopen));
        stream->Continue(firstFrames);  // the head, whole: the voices' feeds do the rest
        if (!stream->Ended()) stream->Abandon();
    } else {
        stream->data_ = std::make_shared<SoundData>(length);
        // A short sound, an effect, is decoded whole here: the thread would only add a wait.
        stream->Continue(length - firstFrames < kPieceFrames ? length : firstFrames);
    }
    if (stream->data_->Ready().ready == 0) return nullptr;  // broke at once
    return stream;
}

void SoundStream::Continue(int frames) {
    if (!converter_) return;
    const int count = std::min(frames, data_->Room());
    const int made = converter_->Produce(data_->Tail(), count);
    data_->Publish(made);
    if (made < count || data_->Ready().ended) Abandon();
}

void SoundStream::Abandon() {
    if (!converter_) return;
    data_->End();
    converter_.reset();  // the decoder and its file go now, not with the sound
}

}  // namespace kit::audio
