// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The lists of apples and clouds in play: pointers into the event containers, in order.
#pragma once

#include <cstddef>
#include <vector>

// Takes out every element for which `shouldRemove` says so, asking in list order (the
// catch test's sounds depend on that order) and keeping the order of the rest.
template <class Record, class Predicate>
void RemoveInOrder(std::vector<Record*>& list, Predicate shouldRemove) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!shouldRemove(*list[i])) list[kept++] = list[i];
    }
    list.resize(kept);
}
