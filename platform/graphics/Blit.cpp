// Pixel loops behind the drawing operations. Every result is exact integer arithmetic:
//   alpha blend  c = (s*a + d*(255-a) + 127) / 255            (a 0 gives d, a 255 gives s)
//   additive     c = min(255, d + (s*f + 127) / 255)           f = param for opaque pixels,
//                                                              f = (a*param + 127) / 255 with alpha
// so white added with param p raises every channel by exactly p. The loops are plain
// loops over uint32 rows, with no branches per pixel, so that GCC vectorises them.
#include "platform/graphics/Blit.h"

#include <algorithm>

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

[[gnu::always_inline]] inline void CopyRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) d[i] = s[i] & kRgbMask;
}

[[gnu::always_inline]] inline void KeyRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t rgb = s[i] & kRgbMask;
        d[i] = rgb != 0 ? rgb : d[i];
    }
}

[[gnu::always_inline]] inline void AlphaRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t sp = s[i];
        const std::uint32_t dp = d[i];
        const std::uint32_t a = sp >> 24;
        const std::uint32_t na = 255u - a;
        const std::uint32_t r = Div255(Channel(sp, 16) * a + Channel(dp, 16) * na + 127u);
        const std::uint32_t g = Div255(Channel(sp, 8) * a + Channel(dp, 8) * na + 127u);
        const std::uint32_t b = Div255(Channel(sp, 0) * a + Channel(dp, 0) * na + 127u);
        d[i] = (r << 16) | (g << 8) | b;
    }
}

[[gnu::always_inline]] inline void AddRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, std::uint32_t f) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t sp = s[i];
        const std::uint32_t dp = d[i];
        const std::uint32_t r = AddChannel(Channel(dp, 16), Div255(Channel(sp, 16) * f + 127u));
        const std::uint32_t g = AddChannel(Channel(dp, 8), Div255(Channel(sp, 8) * f + 127u));
        const std::uint32_t b = AddChannel(Channel(dp, 0), Div255(Channel(sp, 0) * f + 127u));
        d[i] = (r << 16) | (g << 8) | b;
    }
}

[[gnu::always_inline]] inline void AddAlphaRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, std::uint32_t p) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t sp = s[i];
        const std::uint32_t dp = d[i];
        const std::uint32_t f = Div255((sp >> 24) * p + 127u);
        const std::uint32_t r = AddChannel(Channel(dp, 16), Div255(Channel(sp, 16) * f + 127u));
        const std::uint32_t g = AddChannel(Channel(dp, 8), Div255(Channel(sp, 8) * f + 127u));
        const std::uint32_t b = AddChannel(Channel(dp, 0), Div255(Channel(sp, 0) * f + 127u));
        d[i] = (r << 16) | (g << 8) | b;
    }
}

[[gnu::always_inline]] inline void FillRow(std::uint32_t* d, int n, std::uint32_t rgb) { std::fill(d, d + n, rgb); }

[[gnu::always_inline]] inline void AddFillRow(std::uint32_t* d, int n, std::uint32_t addR, std::uint32_t addG, std::uint32_t addB) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t dp = d[i];
        d[i] = (AddChannel(Channel(dp, 16), addR) << 16) | (AddChannel(Channel(dp, 8), addG) << 8) |
               AddChannel(Channel(dp, 0), addB);
    }
}

// The loops (inlined, hence always_inline above) are compiled twice, for AVX2 and for any
// x86-64, and picked when the program loads: AVX2 makes a frame about three times cheaper.
#define KIT_PIXEL_LOOPS __attribute__((target_clones("avx2", "default")))

std::uint32_t ClampParam(int param) { return static_cast<std::uint32_t>(std::clamp(param, 0, 255)); }

}  // namespace

Canvas CanvasOf(Image& image) {
    return Canvas{image.pixels.data(), image.width, image.height, image.width};
}

KIT_PIXEL_LOOPS void FillRect(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint32_t rgb,
                              Blend blend) {
    Span span;
    if (!Clip(canvas, x1, y1, x2, y2, &span)) return;
    std::uint32_t* row = canvas.pixels + static_cast<std::ptrdiff_t>(span.y) * canvas.pitch + span.x;
    if (blend.mode == kBlendAdd) {
        const std::uint32_t p = ClampParam(blend.param);
        const std::uint32_t addR = Div255(Channel(rgb, 16) * p + 127u);
        const std::uint32_t addG = Div255(Channel(rgb, 8) * p + 127u);
        const std::uint32_t addB = Div255(Channel(rgb, 0) * p + 127u);
        for (int j = 0; j < span.height; ++j, row += canvas.pitch) AddFillRow(row, span.width, addR, addG, addB);
        return;
    }
    for (int j = 0; j < span.height; ++j, row += canvas.pitch) FillRow(row, span.width, rgb & kRgbMask);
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
    std::uint32_t* d = canvas.pixels + static_cast<std::ptrdiff_t>(span.y) * canvas.pitch + span.x;
    const std::uint32_t* s = picture.pixels.data() +
                             (static_cast<std::ptrdiff_t>(span.y) - y) * picture.width + (span.x - static_cast<std::ptrdiff_t>(x));
    for (int j = 0; j < span.height; ++j, d += canvas.pitch, s += picture.width) {
        if (blend.mode == kBlendAdd) {
            // Black adds nothing, so colour-keyed pictures take the opaque path.
            if (alpha)
                AddAlphaRow(d, s, span.width, p);
            else
                AddRow(d, s, span.width, p);
        } else if (alpha) {
            AlphaRow(d, s, span.width);
        } else if (key) {
            KeyRow(d, s, span.width);
        } else {
            CopyRow(d, s, span.width);
        }
    }
}

}  // namespace kit::graphics
