// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// FNV-1a, 64 bits: the replays' fingerprint of a file and of what a pass drew.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit::replay {

inline constexpr std::uint64_t kFnvStart = 0xcbf29ce484222325ULL;

inline std::uint64_t Fnv1a(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash = kFnvStart) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// An int's four bytes, lowest first, so every platform gets the same hash.
inline std::uint64_t Fnv1aInt(int value, std::uint64_t hash) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    return Fnv1a(bytes, 4, hash);
}

}  // namespace kit::replay
