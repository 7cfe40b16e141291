// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Pixel loops behind the drawing operations. Every result is exact integer arithmetic:
//   alpha blend  c = (s*a + d*(255-a) + 127) / 255            (a 0 gives d, a 255 gives s)
//   additive     c = min(255, d + (s*f + 127) / 255)           f = param for opaque pixels,
//                                                              f = (a*param + 127) / 255 with alpha
// so white added with param p raises every channel by exactly p. The simple loops are plain
// loops over uint32 rows that GCC vectorises; the alpha blend and the additive fill work on
// blocks of 8 pixels in PixelVectors.h.
#include "platform/graphics/Blit.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/PixelVectors.h"
#include "platform/graphics/ScreenOrder.h"

namespace kit::graphics {
namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

// x / 255 for 0 <= x < 65535, without a division the vectoriser would have to emulate.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 255u; }

inline std::uint32_t AddChannel(std::uint32_t d, std::uint32_t add) { return std::min(d + add, 255u); }

// The part of the rectangle [x, x2) x [y, y2) that lies on the canvas, in canvas pixels.
struct Span {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

bool Clip(const Canvas& canvas, long long x, long long y, long long x2, long long y2, Span* span) {
    const long long left = std::max(x, 0LL);
    const long long top = std::max(y, 0LL);
    const long long right = std::min<long long>(x2, canvas.width);
    const long long bottom = std::min<long long>(y2, canvas.height);
    if (left >= right || top >= bottom) return false;
    *span = Span{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top)};
    return true;
}

// `opaque` is the screen's top byte (ScreenOrder.h): what every pixel drawn on it carries.
[[gnu::always_inline]] inline void CopyRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                                           std::uint32_t opaque) {
    for (int i = 0; i < n; ++i) d[i] = (s[i] & kRgbMask) | opaque;
}

[[gnu::always_inline]] inline void KeyRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                                          std::uint32_t opaque) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t rgb = s[i] & kRgbMask;
        d[i] = rgb != 0 ? rgb | opaque : d[i];
    }
}

// Most of a sprite is fully transparent or fully opaque, so whole blocks of 8 are skipped
// or copied and only the rest is blended.
[[gnu::always_inline]] inline void AlphaRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                                            std::uint32_t opaque) {
    using namespace vectors;
    U8x32 opaqueVector;
    const std::uint32_t pattern[8] = {opaque, opaque, opaque, opaque, opaque, opaque, opaque, opaque};
    std::memcpy(&opaqueVector, pattern, sizeof opaqueVector);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        switch (Classify8(s + i)) {
            case Block::Skip:
                break;
            case Block::Copy:
                CopyRow(d + i, s + i, 8, opaque);
                break;
            case Block::Blend:
                Blend8(d + i, s + i, opaqueVector);
                break;
        }
    }
    // The last few pixels one by one: a padded block would cost two calls to memcpy.
    for (; i < n; ++i) {
        const std::uint32_t sp = s[i];
        const std::uint32_t dp = d[i];
        const std::uint32_t a = sp >> 24;
        const std::uint32_t na = 255u - a;
        const std::uint32_t r = Div255(Channel(sp, 16) * a + Channel(dp, 16) * na + 127u);
        const std::uint32_t g = Div255(Channel(sp, 8) * a + Channel(dp, 8) * na + 127u);
        const std::uint32_t b = Div255(Channel(sp, 0) * a + Channel(dp, 0) * na + 127u);
        d[i] = (r << 16) | (g << 8) | b | opaque;
    }
}

[[gnu::always_inline]] inline void AddRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                                          std::uint32_t f, std::uint32_t opaque) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t sp = s[i];
        const std::uint32_t dp = d[i];
        const std::uint32_t r = AddChannel(Channel(dp, 16), Div255(Channel(sp, 16) * f + 127u));
        const std::uint32_t g = AddChannel(Channel(dp, 8), Div255(Channel(sp, 8) * f + 127u));
        const std::uint32_t b = AddChannel(Channel(dp, 0), Div255(Channel(sp, 0) * f + 127u));
        d[i] = (r << 16) | (g << 8) | b | opaque;
    }
}

[[gnu::always_inline]] inline void AddAlphaRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                                               std::uint32_t p, std::uint32_t opaque) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t sp = s[i];
        const std::uint32_t dp = d[i];
        const std::uint32_t f = Div255((sp >> 24) * p + 127u);
        const std::uint32_t r = AddChannel(Channel(dp, 16), Div255(Channel(sp, 16) * f + 127u));
        const std::uint32_t g = AddChannel(Channel(dp, 8), Div255(Channel(sp, 8) * f + 127u));
        const std::uint32_t b = AddChannel(Channel(dp, 0), Div255(Channel(sp, 0) * f + 127u));
        d[i] = (r << 16) | (g << 8) | b | opaque;
    }
}

[[gnu::always_inline]] inline void FillRow(std::uint32_t* d, int n, std::uint32_t rgb) { std::fill(d, d + n, rgb); }

// The added colour's top byte is 0, so the sum per channel is a saturating byte add over the
// whole pixel that leaves the screen's top byte as it is.
[[gnu::always_inline]] inline void AddFillRow(std::uint32_t* d, int n, std::uint32_t add) {
    using namespace vectors;
    U8x32 addVector;
    const std::uint32_t pattern[8] = {add, add, add, add, add, add, add, add};
    std::memcpy(&addVector, pattern, sizeof addVector);
    int i = 0;
    for (; i + 8 <= n; i += 8) AddSaturate8(d + i, addVector);
    if (i == n) return;
    const auto bytes = static_cast<std::size_t>(n - i) * sizeof(std::uint32_t);
    std::uint32_t block[8] = {};
    std::memcpy(block, d + i, bytes);
    AddSaturate8(block, addVector);
    std::memcpy(d + i, block, bytes);
}

// The loops (inlined, hence always_inline above) are compiled twice, for AVX2 and for any
// x86-64, and picked when the program loads: AVX2 makes a frame about three times cheaper.
// The tests also build the plain x86-64 loops alone, to check them on AVX2 machines too.
#ifdef KIT_PIXEL_LOOPS_PLAIN_ONLY
#define KIT_PIXEL_LOOPS
#else
#define KIT_PIXEL_LOOPS __attribute__((target_clones("avx2", "default")))
#endif

std::uint32_t ClampParam(int param) { return static_cast<std::uint32_t>(std::clamp(param, 0, 255)); }

}  // namespace

Canvas CanvasOf(Image& image) { return Canvas{image.pixels.data(), image.width, image.height, image.width}; }

KIT_PIXEL_LOOPS void FillRect(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint32_t rgb, Blend blend) {
    Span span;
    if (!Clip(canvas, x1, y1, x2, y2, &span)) return;
    std::uint32_t* row = canvas.pixels + static_cast<std::ptrdiff_t>(span.y) * canvas.pitch + span.x;
    if (blend.mode == kBlendAdd) {
        const std::uint32_t p = ClampParam(blend.param);
        const std::uint32_t addR = Div255(Channel(rgb, 16) * p + 127u);
        const std::uint32_t addG = Div255(Channel(rgb, 8) * p + 127u);
        const std::uint32_t addB = Div255(Channel(rgb, 0) * p + 127u);
        const std::uint32_t add = ScreenPixel((addR << 16) | (addG << 8) | addB) & kRgbMask;
        for (int j = 0; j < span.height; ++j, row += canvas.pitch) AddFillRow(row, span.width, add);
        return;
    }
    const std::uint32_t pixel = ScreenPixel(rgb);
    for (int j = 0; j < span.height; ++j, row += canvas.pitch) FillRow(row, span.width, pixel);
}

KIT_PIXEL_LOOPS void DrawImage(const Canvas& canvas, int x, int y, const Image& picture, bool transparent,
                               Blend blend) {
    Span span;
    if (!Clip(canvas, x, y, static_cast<long long>(x) + picture.width, static_cast<long long>(y) + picture.height,
              &span))
        return;
    const bool alpha = transparent && picture.hasAlpha;
    const bool key = transparent && !picture.hasAlpha;
    const std::uint32_t p = ClampParam(blend.param);
    const bool add = blend.mode == kBlendAdd;
    const std::uint32_t opaque = ScreenPixel(0);  // black: nothing but the screen's top byte
    const bool margins = alpha && static_cast<int>(picture.visible.size()) == picture.height;
    const int sx = span.x - x;  // the first picture column drawn
    std::uint32_t* d = canvas.pixels + static_cast<std::ptrdiff_t>(span.y) * canvas.pitch + span.x;
    const std::uint32_t* s = picture.pixels.data() + (static_cast<std::ptrdiff_t>(span.y) - y) * picture.width + sx;
    for (int j = 0; j < span.height; ++j, d += canvas.pitch, s += picture.width) {
        int from = 0;
        int to = span.width;
        if (margins) {
            // Alpha 0 leaves the screen as it is in both blends, so only the visible part is drawn.
            const VisibleColumns& row = picture.visible[static_cast<std::size_t>(span.y - y + j)];
            from = std::max(0, row.first - sx);
            to = std::min(span.width, row.end - sx);
            if (from >= to) continue;
        }
        const int n = to - from;
        if (add) {
            // Black adds nothing, so colour-keyed pictures take the opaque path.
            if (alpha)
                AddAlphaRow(d + from, s + from, n, p, opaque);
            else
                AddRow(d, s, n, p, opaque);
        } else if (alpha) {
            AlphaRow(d + from, s + from, n, opaque);
        } else if (key) {
            KeyRow(d, s, n, opaque);
        } else {
            CopyRow(d, s, n, opaque);
        }
    }
}

void FindVisibleColumns(Image& image) {
    image.visible.assign(static_cast<std::size_t>(image.height), VisibleColumns{});
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width;
        int first = 0;
        while (first < image.width && (row[first] >> 24) == 0) ++first;
        int end = image.width;
        while (end > first && (row[end - 1] >> 24) == 0) --end;
        // Widened to whole blocks of 8 where the row has room: a transparent pixel blends
        // to what was there, and a block costs less than a few pixels one by one.
        const int blocks = (end - first + 7) / 8 * 8;
        if (end > first && blocks <= image.width) {
            end = std::min(first + blocks, image.width);
            first = end - blocks;
        }
        image.visible[static_cast<std::size_t>(y)] = {static_cast<std::uint16_t>(first),
                                                      static_cast<std::uint16_t>(end)};
    }
}

}  // namespace kit::graphics
