// Sound files to SoundData: MP3s of known length a piece at a time, everything else whole.
#include "platform/audio/SoundStream.h"

#include <utility>
#include <vector>

#include "platform/audio/Mp3Decode.h"

namespace kit::audio {

SoundStream::~SoundStream() = default;

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& path, int firstFrames) {
    std::vector<std::uint8_t> bytes;
    if (!ReadSoundFile(path, &bytes)) return nullptr;
    std::unique_ptr<SoundStream> stream(new SoundStream);
    if (!IsWavData(bytes.data(), bytes.size()))
        stream->mp3_ = Mp3Stream::Open(bytes.data(), bytes.size(), kSampleRate, kMaxSoundSeconds);
    if (stream->mp3_) {
        stream->data_ = std::make_shared<SoundData>(stream->mp3_->Frames());
        // A short sound, an effect, is decoded whole here: the thread would only add a wait.
        const int frames = stream->mp3_->Frames();
        stream->Continue(frames - firstFrames < kPieceFrames ? frames : firstFrames);
        if (stream->data_->Ready().ready > 0) return stream;
        stream->mp3_.reset();  // broke at once: the whole decode says what it is
    }
    Pcm pcm;
    if (!DecodeSoundMemory(bytes.data(), bytes.size(), &pcm)) return nullptr;
    stream->data_ = std::make_shared<SoundData>(std::move(pcm));
    return stream;
}

void SoundStream::Continue(int frames) {
    if (!mp3_) return;
    const Mp3Stream::Piece piece = mp3_->Decode(data_->Tail(), data_->Room(), frames);
    data_->Publish(piece.frames);
    if (!piece.more || data_->Ready().ended) Abandon();
}

void SoundStream::Abandon() {
    if (!mp3_) return;
    data_->End();
    mp3_.reset();  // the decoder and its copy of the file go now, not with the sound
}

}  // namespace kit::audio
