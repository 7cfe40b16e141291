// Keyboard and pad state behind IsKeyDown and GetPadInput.
#include "platform/system/Input.h"

#include <array>

#include "platform/Platform.h"
#include "platform/system/KeyMap.h"

namespace kit::input {
namespace {

// A pad pushed less than about a third of the way counts as centred.
constexpr int kPadDeadZone = 11000;

struct InputState {
    std::array<bool, kKeyCodeCount> keys{};
    std::optional<int> padAxis;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Held(int keyCode) { return State().keys[static_cast<std::size_t>(keyCode)]; }

}  // namespace

void SetKeyHeld(int keyCode, bool held) {
    if (keyCode > 0 && keyCode < kKeyCodeCount) State().keys[static_cast<std::size_t>(keyCode)] = held;
}

void ReleaseAllKeys() { State().keys.fill(false); }

void SetPadAxis(std::optional<int> axis) { State().padAxis = axis; }

}  // namespace kit::input

int IsKeyDown(int keyCode) {
    if (keyCode <= 0 || keyCode >= kit::kKeyCodeCount) return 0;
    return kit::input::Held(keyCode) ? 1 : 0;
}

int GetPadInput(int inputType) {
    using kit::input::Held;
    int bits = 0;
    if (inputType & 0x1000) {  // the keyboard takes part
        if (Held(0xD0) || Held(0x50)) bits |= kPadDown;   // Down, keypad 2
        if (Held(0xCB) || Held(0x4B)) bits |= kPadLeft;   // Left, keypad 4
        if (Held(0xCD) || Held(0x4D)) bits |= kPadRight;  // Right, keypad 6
        if (Held(0xC8) || Held(0x48)) bits |= kPadUp;     // Up, keypad 8
    }
    const std::optional<int>& axis = kit::input::State().padAxis;
    if ((inputType & 0x1) && axis) {
        if (*axis < -kit::input::kPadDeadZone) bits |= kPadLeft;
        if (*axis > kit::input::kPadDeadZone) bits |= kPadRight;
    }
    return bits;
}
