// Held keys and the first pad's horizontal axis, as the last message pump left them.
#pragma once

#include <optional>

namespace kit::input {

void SetKeyHeld(int keyCode, bool held);
void ReleaseAllKeys();  // the window lost the focus: nothing counts as held
// The first pad's horizontal axis (-32768..32767); nullopt when no pad is attached.
void SetPadAxis(std::optional<int> axis);

}  // namespace kit::input
