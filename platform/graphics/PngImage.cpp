// PNG decoding through libpng's simplified API.
#include "platform/graphics/PngImage.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/graphics/Blit.h"

namespace kit {

bool DecodePng(const unsigned char* data, std::size_t size, Image* out) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    const long long pixels = static_cast<long long>(png.width) * png.height;
    if (png.width == 0 || png.height == 0 || png.width > kMaxPictureSide ||
        png.height > kMaxPictureSide || pixels > kMaxPicturePixels) {
        png_image_free(&png);
        return false;
    }
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // BGRA bytes are 0xAARRGGBB words on our little-endian targets.
    png.format = PNG_FORMAT_BGRA;
    // Without this libpng takes 16-bit samples as linear light and gamma-encodes them.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.hasAlpha = hasAlpha;
    image.pixels.resize(static_cast<std::size_t>(pixels));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    if (hasAlpha) graphics::FindVisibleColumns(image);
    *out = std::move(image);
    return true;
}

bool LoadPngFile(const char* path, Image* out) {
    if (!path) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    return DecodePng(bytes.data(), bytes.size(), out);
}

}  // namespace kit
