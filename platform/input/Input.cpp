// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Keyboard, pad and page-button state behind IsKeyDown and GetPadInput.
#include "platform/input/Input.h"

#include <array>
#include <utility>

#include "platform/Platform.h"

namespace kit::input {
namespace {

using KeySet = std::array<bool, kKeyCodeCount>;

struct InputState {
    KeySet keys{};         // held on the keyboard
    KeySet tapped{};       // pressed since the last pass began
    KeySet padKeys{};      // actions held on any pad, by their game key codes
    KeySet padTapped{};    // actions pressed on a pad or the page's buttons since the pass began
    KeySet pageButtons{};  // actions held on the page's buttons
    KeySet pageTaps{};     // pressed on the page's buttons since the last pass began
    KeySet asked{};        // asked about by the game at least once
    std::optional<int> padAxis;
    KeyBindings bindings = DefaultBindings();
    bool settingsAsked = false;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Valid(int keyCode) { return keyCode > 0 && keyCode < kKeyCodeCount; }

std::size_t Index(int keyCode) { return static_cast<std::size_t>(keyCode); }

bool KeyDown(int keyCode) { return State().keys[Index(keyCode)] || State().tapped[Index(keyCode)]; }

void NotePress(int keyCode) {
    State().tapped[Index(keyCode)] = true;
    if (keyCode == kKeyF1) State().settingsAsked = true;
}

// What the game sees: an action's key code answers for the action, any other code for its key.
bool Down(int keyCode) {
    const int action = ActionOfGameKey(keyCode);
    return action >= 0 ? ActionDown(action) : KeyDown(keyCode);
}

}  // namespace

void BeginPass() {
    State().tapped.fill(false);
    State().padTapped = State().pageTaps;
    State().pageTaps.fill(false);
}

void SetKeyHeld(int keyCode, bool held) {
    if (!Valid(keyCode)) return;
    if (held && !State().keys[Index(keyCode)]) NotePress(keyCode);
    State().keys[Index(keyCode)] = held;
}

void TapKey(int keyCode) {
    if (Valid(keyCode)) NotePress(keyCode);
}

void SetPadKeysHeld(const std::vector<int>& keyCodes) {
    State().padKeys.fill(false);
    for (int code : keyCodes)
        if (Valid(code)) State().padKeys[Index(code)] = true;
}

void TapPadKey(int keyCode) {
    if (Valid(keyCode)) State().padTapped[Index(keyCode)] = true;
}

void SetPageButtonHeld(int keyCode, bool held) {
    if (!Valid(keyCode)) return;
    State().pageButtons[Index(keyCode)] = held;
    if (held) State().pageTaps[Index(keyCode)] = true;
}

void ReleaseAllKeys() {
    State().keys.fill(false);
    State().tapped.fill(false);
    State().padKeys.fill(false);
    State().padTapped.fill(false);
    State().pageButtons.fill(false);
    State().pageTaps.fill(false);
}

void SetPadAxis(std::optional<int> axis) { State().padAxis = axis; }

void SetBindings(const KeyBindings& bindings) { State().bindings = bindings; }

const KeyBindings& Bindings() { return State().bindings; }

bool ActionDown(int action) {
    if (action < 0 || action >= kActionCount) return false;
    const InputState& state = State();
    const std::size_t pad = Index(kActionKeys[static_cast<std::size_t>(action)]);
    if (state.padKeys[pad] || state.padTapped[pad] || state.pageButtons[pad]) return true;
    for (int code : state.bindings[static_cast<std::size_t>(action)])
        if (KeyDown(code)) return true;
    return false;
}

int NewKeyPress() {
    for (int code = 1; code < kKeyCodeCount; ++code)
        if (State().tapped[Index(code)]) return code;
    return 0;
}

bool KeyPressed(int keyCode) {
    return Valid(keyCode) && (State().tapped[Index(keyCode)] || State().padTapped[Index(keyCode)]);
}

bool ActionPressed(int action) {
    if (action < 0 || action >= kActionCount) return false;
    if (State().padTapped[Index(kActionKeys[static_cast<std::size_t>(action)])]) return true;
    for (int code : State().bindings[static_cast<std::size_t>(action)])
        if (Valid(code) && State().tapped[Index(code)]) return true;
    return false;
}

void AskForSettings() { State().settingsAsked = true; }

bool TakeSettingsRequest() { return std::exchange(State().settingsAsked, false); }

bool KeyAskedByGame(int keyCode) { return Valid(keyCode) && State().asked[Index(keyCode)]; }

bool KeyDownForGame(int keyCode) { return Valid(keyCode) && Down(keyCode); }

std::optional<int> PadAxis() { return State().padAxis; }

}  // namespace kit::input

int IsKeyDown(int keyCode) {
    if (!kit::input::Valid(keyCode)) return 0;
    kit::input::State().asked[kit::input::Index(keyCode)] = true;
    return kit::input::Down(keyCode) ? 1 : 0;
}

int GetPadInput(int inputType) {
    using kit::input::ActionDown;
    int bits = 0;
    if (inputType & 0x1000) {  // the keyboard (and the pads' buttons) take part
        for (int code : {kKeyDown, kKeyLeft, kKeyRight, kKeyUp})
            kit::input::State().asked[kit::input::Index(code)] = true;
        if (ActionDown(kit::input::kActionDown)) bits |= kPadDown;
        if (ActionDown(kit::input::kActionLeft)) bits |= kPadLeft;
        if (ActionDown(kit::input::kActionRight)) bits |= kPadRight;
        if (ActionDown(kit::input::kActionUp)) bits |= kPadUp;
    }
    const std::optional<int>& axis = kit::input::State().padAxis;
    if ((inputType & 0x1) && axis) {
        if (*axis < -kit::input::kPadDeadZone) bits |= kPadLeft;
        if (*axis > kit::input::kPadDeadZone) bits |= kPadRight;
    }
    return bits;
}
