// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fuzzes picture loading: any bytes either decode to a picture within the size limits or fail.
// libpng is not instrumented, so coverage cannot steer past its CRC checks; every input is
// therefore also tried with its chunk CRCs made right, to reach the decoder behind them.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/graphics/PngImage.h"

namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> WithRightCrcs(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> png(data, data + size);
    for (std::size_t pos = 8; pos + 12 <= png.size();) {
        const std::size_t length = std::size_t{png[pos]} << 24 | std::size_t{png[pos + 1]} << 16 |
                                   std::size_t{png[pos + 2]} << 8 | png[pos + 3];
        if (length > png.size() - pos - 12) break;
        const std::uint32_t crc = Crc32(png.data() + pos + 4, length + 4);
        for (int i = 0; i < 4; ++i) png[pos + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        pos += 12 + length;
    }
    return png;
}

void Check(const std::uint8_t* data, std::size_t size) {
    kit::Image image;
    if (!kit::DecodePng(data, size, &image)) {
        if (image.width != 0 || !image.pixels.empty()) std::abort();  // a failure leaves `out` alone
        return;
    }
    const long long pixels = static_cast<long long>(image.width) * image.height;
    if (image.width < 1 || image.height < 1 || image.width > kit::kMaxPictureSide ||
        image.height > kit::kMaxPictureSide || pixels > kit::kMaxPicturePixels ||
        image.pixels.size() != static_cast<std::size_t>(pixels))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(data, size);
    const std::vector<std::uint8_t> fixed = WithRightCrcs(data, size);
    Check(fixed.data(), fixed.size());
    return 0;
}
