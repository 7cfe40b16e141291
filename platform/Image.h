// A picture in memory: 32-bit pixels 0xAARRGGBB, straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // false: every pixel's alpha is 255, and pure black counts as transparent
    std::vector<std::uint32_t> pixels;
};

}  // namespace kit
