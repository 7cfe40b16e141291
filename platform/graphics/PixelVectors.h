// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Blending blocks of pixels in 16-bit lanes with GCC's vector types, for Blit.cpp only.
// Shuffles use __builtin_shufflevector, which GCC (12 on) and clang both know, so that the
// kit also builds with clang for fuzzing.
//
// Generic vectors rather than intrinsics, so that the same code compiles into both clones of
// the pixel loops (AVX2 and plain x86-64). Every result equals the scalar formula exactly.
#pragma once

#include <cstdint>
#include <cstring>

namespace kit::graphics::vectors {

using U16x16 = std::uint16_t __attribute__((vector_size(32)));
using U8x32 = std::uint8_t __attribute__((vector_size(32)));

// The alpha bytes of two pixels read as one 64-bit word.
constexpr std::uint64_t kAlphaPair = 0xFF000000FF000000ull;

// 8 pixels: (s*a + d*(255-a) + 127) / 255 per colour channel, 0 in the top byte. In 16 bits
// the sum stays below 65153 and Div255's x + 1 + (x >> 8) below 65536, so nothing wraps.
// Bytes are widened and narrowed within each 128-bit half (unpack, pack), which keeps the
// pixels in order without crossing halves.
[[gnu::always_inline]] inline void BlendHalf(const U16x16& s, U16x16& d) {
    const U16x16 a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const U16x16 x = s * a + d * (255 - a) + 127;
    d = ((x + 1 + (x >> 8)) >> 8) & U16x16{255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0};
}

// Bytes 0-7 and 16-23 of `v` (the low half of each 128-bit half), each followed by a zero byte.
// (Results go out through a reference: returning a 32-byte vector changes the ABI without AVX.)
[[gnu::always_inline]] inline void WidenLow(const U8x32& v, U16x16& out) {
    const U8x32 zero = {};
    out = reinterpret_cast<U16x16>(__builtin_shufflevector(v, zero, 0, 32, 1, 33, 2, 34, 3, 35, 4, 36, 5, 37, 6, 38, 7,
                                                           39, 16, 48, 17, 49, 18, 50, 19, 51, 20, 52, 21, 53, 22, 54,
                                                           23, 55));
}

// Bytes 8-15 and 24-31 of `v`, each followed by a zero byte.
[[gnu::always_inline]] inline void WidenHigh(const U8x32& v, U16x16& out) {
    const U8x32 zero = {};
    out = reinterpret_cast<U16x16>(__builtin_shufflevector(v, zero, 8, 40, 9, 41, 10, 42, 11, 43, 12, 44, 13, 45, 14,
                                                           46, 15, 47, 24, 56, 25, 57, 26, 58, 27, 59, 28, 60, 29, 61,
                                                           30, 62, 31, 63));
}

// `opaque` holds the screen's top byte in each pixel (ScreenOrder.h), which the blend leaves 0.
[[gnu::always_inline]] inline void Blend8(std::uint32_t* d, const std::uint32_t* s, const U8x32& opaque) {
    U8x32 sv;
    U8x32 dv;
    std::memcpy(&sv, s, sizeof sv);
    std::memcpy(&dv, d, sizeof dv);
    U16x16 low;
    U16x16 high;
    U16x16 source;
    WidenLow(dv, low);
    WidenHigh(dv, high);
    WidenLow(sv, source);
    BlendHalf(source, low);
    WidenHigh(sv, source);
    BlendHalf(source, high);
    const U8x32 out = __builtin_shufflevector(reinterpret_cast<U8x32>(low), reinterpret_cast<U8x32>(high), 0, 2, 4, 6,
                                              8, 10, 12, 14, 32, 34, 36, 38, 40, 42, 44, 46, 16, 18, 20, 22, 24, 26, 28,
                                              30, 48, 50, 52, 54, 56, 58, 60, 62) |
                      opaque;
    std::memcpy(d, &out, sizeof out);
}

// What a block of 8 pixels needs: nothing (all alpha 0), a copy (all 255) or a blend.
enum class Block { Skip, Copy, Blend };

[[gnu::always_inline]] inline Block Classify8(const std::uint32_t* s) {
    std::uint64_t q0;
    std::uint64_t q1;
    std::uint64_t q2;
    std::uint64_t q3;
    std::memcpy(&q0, s, sizeof q0);
    std::memcpy(&q1, s + 2, sizeof q1);
    std::memcpy(&q2, s + 4, sizeof q2);
    std::memcpy(&q3, s + 6, sizeof q3);
    const std::uint64_t any = (q0 | q1 | q2 | q3) & kAlphaPair;
    const std::uint64_t all = q0 & q1 & q2 & q3 & kAlphaPair;
    return any == 0 ? Block::Skip : all == kAlphaPair ? Block::Copy : Block::Blend;
}

// min(255, d + add) per byte, for 8 pixels: d + min(add, 255 - d) never carries.
[[gnu::always_inline]] inline void AddSaturate8(std::uint32_t* d, const U8x32& add) {
    U8x32 v;
    std::memcpy(&v, d, sizeof v);
    const U8x32 room = ~v;
    v += add < room ? add : room;
    std::memcpy(d, &v, sizeof v);
}

}  // namespace kit::graphics::vectors
