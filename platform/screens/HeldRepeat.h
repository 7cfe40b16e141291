// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A theatre key held down acts again every so often, as if pressed anew: holding Right keeps
// seeking forward, holding "." keeps stepping. Timed on the wall clock, not in passes, as a seek
// runs many passes between two frames.
#pragma once

#include <cstdint>

namespace kit::screens {

inline constexpr std::int64_t kSeekRepeatNs = 250'000'000;
inline constexpr std::int64_t kStepRepeatNs = 100'000'000;

class HeldRepeat {
public:
    explicit HeldRepeat(std::int64_t periodNs) : periodNs_(periodNs) {}

    // Once per pump: whether the key went down now (`pressed`, which acts by itself) and whether it
    // is held, at `nowNs`. True when the hold acts once more: a period after the press, and each
    // period after that while the key stays down.
    bool Repeats(bool pressed, bool held, std::int64_t nowNs);
    // Instead, while a seek runs unseen: its passes do not count towards the hold, whose next
    // repeat comes a period after the last of them. The page hears of a key let go during a seek
    // only once the seek has ended, so counting them would seek again after a short tap.
    void Postpone(bool held, std::int64_t nowNs);

private:
    std::int64_t periodNs_;
    bool holding_ = false;
    std::int64_t nextNs_ = 0;
};

}  // namespace kit::screens
