// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The shared picture cache and its decoding in the background.
#include "platform/graphics/PictureCache.h"

#include <cstdint>
#include <filesystem>

#include "platform/background/DecodeCache.h"
#include "platform/files/DataScan.h"
#include "platform/graphics/PngImage.h"
#include "platform/graphics/ScreenOrder.h"

namespace kit::graphics {
namespace {

// Decoded pictures kept beyond their last use; the game's whole set is about 5 MB.
constexpr std::size_t kMaxCachedBytes = std::size_t{64} << 20;
// Furthest behind the game: a picture is only decoded ahead of a load that can decode it
// itself, and on two cores the pictures must not halve the time the sounds' thread gets at
// start-up.
constexpr int kStepsBehindGame = 19;

// "data/image/a.png" and "./data/image/a.png" are one picture.
std::string KeyOf(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

std::shared_ptr<const Image> DecodePicture(const std::string& path) {
    auto image = std::make_shared<Image>();
    if (!LoadPngFile(path.c_str(), image.get())) return nullptr;
    ToScreenOrder(image->pixels);
    return image;
}

std::size_t BytesOf(const Image& image) { return image.pixels.size() * sizeof(std::uint32_t); }

struct Cache {
    // Only spare time: at start-up the scene being built and the sounds' decoding come first.
    DecoderLoop::Result DecodeNext(std::unique_lock<std::mutex>& lock) {
        return files.OpenQueued(lock, DecodePicture) ? DecoderLoop::Result::kWorked : DecoderLoop::Result::kIdle;
    }

    bool warmedUp = false;  // guarded by the files' lock
    DecodeCache<Image> files{kStepsBehindGame, kMaxCachedBytes, BytesOf,
                             [this](std::unique_lock<std::mutex>& lock) { return DecodeNext(lock); }};
};

Cache& State() {
    static Cache cache;
    return cache;
}

}  // namespace

// A picture not decoded yet is decoded here rather than wait for the queue to reach it, or for
// the thread, which on a busy machine may get little time, to finish it.
std::shared_ptr<const Image> LoadSharedPicture(const std::string& path) {
    return State().files.Load(KeyOf(path), DecodePicture);
}

void PrefetchPictures(std::vector<std::string> paths) {
    Cache& cache = State();
    const auto lock = cache.files.Lock();
    if (cache.warmedUp) return;  // one warm-up per run
    cache.warmedUp = true;
    for (std::string& path : paths) path = KeyOf(path);
    cache.files.Queue(paths);
}

std::vector<std::string> PictureFilesUnder(const std::string& folder, std::size_t limit) {
    return LargestFirst(ScanDataFiles(folder, {".png"}, limit));
}

void ClearPictureCache() {
    Cache& cache = State();
    cache.files.Clear();
    const auto lock = cache.files.Lock();
    cache.warmedUp = false;
}

}  // namespace kit::graphics
