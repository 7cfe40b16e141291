// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Default bindings, and binding a key to an action.
#include "platform/input/KeyBindings.h"

#include <algorithm>

namespace kit::input {

KeyBindings DefaultBindings() {
    return {{{kKeyLeft, kKeyNumPad4}, {kKeyRight, kKeyNumPad6}, {kKeyUp}, {kKeyDown}, {kKeyEnter, kKeyNumPadEnter}}};
}

int ActionOfGameKey(int keyCode) {
    const auto found = std::find(kActionKeys.begin(), kActionKeys.end(), keyCode);
    return found == kActionKeys.end() ? -1 : static_cast<int>(found - kActionKeys.begin());
}

bool IsBindable(int keyCode) {
    return keyCode > 0 && keyCode < kKeyCodeCount && keyCode != kKeyEscape && keyCode != kKeyF1 && keyCode != kKeyF11;
}

void Bind(KeyBindings& bindings, int action, const std::vector<int>& keys) {
    if (action < 0 || action >= kActionCount || keys.empty() || !std::all_of(keys.begin(), keys.end(), IsBindable))
        return;
    for (auto key = keys.begin(); key != keys.end(); ++key)
        if (std::find(keys.begin(), key, *key) != key) return;
    const auto taken = [&](int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    KeyBindings result = bindings;
    std::vector<int> previous = std::move(result[static_cast<std::size_t>(action)]);
    std::erase_if(previous, taken);
    for (std::vector<int>& bound : result)
        if (std::erase_if(bound, taken) > 0 && bound.empty()) bound = previous;
    result[static_cast<std::size_t>(action)] = keys;
    // Refused when an action would still be left without a key.
    if (std::none_of(result.begin(), result.end(), [](const std::vector<int>& bound) { return bound.empty(); }))
        bindings = std::move(result);
}

}  // namespace kit::input
