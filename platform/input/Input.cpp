// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Keyboard and pad state behind IsKeyDown and GetPadInput.
#include "platform/input/Input.h"

#include <array>

#include "platform/Platform.h"

namespace kit::input {
namespace {

using KeySet = std::array<bool, kKeyCodeCount>;

struct InputState {
    KeySet keys{};     // held on the keyboard
    KeySet tapped{};   // pressed since the last pass began
    KeySet padKeys{};  // held on any pad
    KeySet asked{};    // asked about by the game at least once
    std::optional<int> padAxis;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Valid(int keyCode) { return keyCode > 0 && keyCode < kKeyCodeCount; }

bool Down(int keyCode) {
    const auto index = static_cast<std::size_t>(keyCode);
    const InputState& state = State();
    return state.keys[index] || state.tapped[index] || state.padKeys[index];
}

}  // namespace

void BeginPass() { State().tapped.fill(false); }

void SetKeyHeld(int keyCode, bool held) {
    if (!Valid(keyCode)) return;
    State().keys[static_cast<std::size_t>(keyCode)] = held;
    if (held) State().tapped[static_cast<std::size_t>(keyCode)] = true;
}

void TapKey(int keyCode) {
    if (Valid(keyCode)) State().tapped[static_cast<std::size_t>(keyCode)] = true;
}

void SetPadKeysHeld(const std::vector<int>& keyCodes) {
    State().padKeys.fill(false);
    for (int code : keyCodes)
        if (Valid(code)) State().padKeys[static_cast<std::size_t>(code)] = true;
}

void ReleaseAllKeys() {
    State().keys.fill(false);
    State().tapped.fill(false);
    State().padKeys.fill(false);
}

void SetPadAxis(std::optional<int> axis) { State().padAxis = axis; }

bool KeyAskedByGame(int keyCode) { return Valid(keyCode) && State().asked[static_cast<std::size_t>(keyCode)]; }

bool KeyDownForGame(int keyCode) { return Valid(keyCode) && Down(keyCode); }

std::optional<int> PadAxis() { return State().padAxis; }

}  // namespace kit::input

int IsKeyDown(int keyCode) {
    if (!kit::input::Valid(keyCode)) return 0;
    kit::input::State().asked[static_cast<std::size_t>(keyCode)] = true;
    return kit::input::Down(keyCode) ? 1 : 0;
}

int GetPadInput(int inputType) {
    using kit::input::Down;
    int bits = 0;
    if (inputType & 0x1000) {  // the keyboard takes part
        for (int code : {kKeyDown, kKeyNumPad2, kKeyLeft, kKeyNumPad4, kKeyRight, kKeyNumPad6, kKeyUp, kKeyNumPad8})
            kit::input::State().asked[static_cast<std::size_t>(code)] = true;
        if (Down(kKeyDown) || Down(kKeyNumPad2)) bits |= kPadDown;
        if (Down(kKeyLeft) || Down(kKeyNumPad4)) bits |= kPadLeft;
        if (Down(kKeyRight) || Down(kKeyNumPad6)) bits |= kPadRight;
        if (Down(kKeyUp) || Down(kKeyNumPad8)) bits |= kPadUp;
    }
    const std::optional<int>& axis = kit::input::State().padAxis;
    if ((inputType & 0x1) && axis) {
        if (*axis < -kit::input::kPadDeadZone) bits |= kPadLeft;
        if (*axis > kit::input::kPadDeadZone) bits |= kPadRight;
    }
    return bits;
}
