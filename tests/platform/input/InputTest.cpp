// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Key codes, the pad bits and the runner's input script.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyMap.h"

namespace {

TEST(KeyMap, GameKeysHaveTheirDirectInputCodes) {
    const std::pair<const char*, int> keys[] = {{"escape", 1}, {"enter", 28},  {"up", 200}, {"down", 208},
                                                {"left", 203}, {"right", 205}, {"kp4", 75}, {"kp6", 77}};
    for (const auto& [name, code] : keys) EXPECT_EQ(kit::KeyCodeForName(name), code) << name;
    // 0 stands for "no such key", so callers can test the code as a condition, as the scancode
    // loop further down does.
    EXPECT_EQ(kit::KeyCodeForName("nosuchkey"), 0);
}

TEST(Input, KeysAndPadMergeIntoPadBits) {
    // The held keys and the pad axis live in kit::input and outlast a test, so both are put back
    // to a known state before the first check.
    kit::input::ReleaseAllKeys();
    kit::input::SetPadAxis(std::nullopt);
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), 0);

    kit::input::SetKeyHeld(kKeyNumPad4, true);
    EXPECT_EQ(IsKeyDown(kKeyNumPad4), 1);
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadLeft);
    kit::input::SetKeyHeld(kKeyRight, true);
    // Opposite directions are reported together and do not cancel out; choosing between them is
    // left to the reader of the bits.
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadLeft | kPadRight);
    kit::input::ReleaseAllKeys();
    EXPECT_EQ(IsKeyDown(kKeyNumPad4), 0);

    // Small deflections must give no direction: 8000 either way is still neutral, while 20000
    // already counts as right. Both ends of the 16-bit range are tried because -32768 has no
    // positive counterpart there.
    const std::pair<int, int> axes[] = {
        {0, 0}, {8000, 0}, {-8000, 0}, {20000, kPadRight}, {-32768, kPadLeft}, {32767, kPadRight}};
    for (const auto& [axis, bits] : axes) {
        kit::input::SetPadAxis(axis);
        EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), bits) << axis;
    }
    EXPECT_EQ(GetPadInput(0x1000), 0);  // keyboard only: the pad is not asked
    kit::input::SetPadAxis(std::nullopt);
    // -1 and kKeyCodeCount lie just outside the valid codes on either side and must read as not
    // held.
    EXPECT_EQ(IsKeyDown(-1), 0);
    EXPECT_EQ(IsKeyDown(kKeyCodeCount), 0);
}

TEST(Input, APressReleasedBeforeThePassIsSeenByThatPassOnly) {
    kit::input::ReleaseAllKeys();
    kit::input::BeginPass();
    kit::input::SetKeyHeld(kKeyEnter, true);  // down and up between two passes
    kit::input::SetKeyHeld(kKeyEnter, false);
    // The key is up again by now, yet its press stays latched until the next BeginPass, so code
    // that reads the keys once a pass still notices it.
    EXPECT_EQ(IsKeyDown(kKeyEnter), 1);
    kit::input::BeginPass();
    EXPECT_EQ(IsKeyDown(kKeyEnter), 0) << "seen once";

    kit::input::SetKeyHeld(kKeyLeft, true);  // held across passes
    // BeginPass may drop only the latched press. A key that is still held has to read as down in
    // each following pass.
    for (int pass = 0; pass < 3; ++pass) {
        kit::input::BeginPass();
        EXPECT_EQ(IsKeyDown(kKeyLeft), 1);
    }
    kit::input::SetKeyHeld(kKeyLeft, false);
    kit::input::BeginPass();
    EXPECT_EQ(IsKeyDown(kKeyLeft), 0);
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), 0);

    for (const auto tap : {kit::input::TapKey, kit::input::TapPadKey}) {  // a scripted key's press, a pad button's
        tap(kKeyDown);
        EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadDown);
        // BeginPass ends the tap, which also leaves nothing held when the loop goes on to the
        // second tap function.
        kit::input::BeginPass();
        EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), 0);
    }
}

TEST(Input, PadsHoldKeysBesideTheKeyboard) {
    kit::input::ReleaseAllKeys();
    kit::input::SetPadKeysHeld({kKeyUp, kKeyEnter});
    EXPECT_EQ(IsKeyDown(kKeyEnter), 1);
    // Enter is held as well but adds no pad bit, so the value equals kPadUp exactly.
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadUp);
    kit::input::SetKeyHeld(kKeyEnter, true);
    // The list replaces the pads' whole set, so an empty one lets go of both Up and Enter. The
    // BeginPass after it drops presses latched earlier, leaving just what is really held: Enter,
    // by the keyboard.
    kit::input::SetPadKeysHeld({});
    kit::input::BeginPass();
    EXPECT_EQ(IsKeyDown(kKeyEnter), 1) << "the keyboard still holds it";
    EXPECT_EQ(IsKeyDown(kKeyUp), 0);
    kit::input::ReleaseAllKeys();
}

TEST(Input, PageButtonsHoldKeysAndATapBetweenPassesIsSeenByTheNextPass) {
    kit::input::ReleaseAllKeys();
    kit::input::BeginPass();
    kit::input::SetPageButtonHeld(kKeyEnter, true);  // a quick tap while the game waits for its frame
    kit::input::SetPageButtonHeld(kKeyEnter, false);
    // The tap is over before this call, and BeginPass carries it into the pass it opens. A
    // SetKeyHeld press behaves differently: once released, it is gone at the next BeginPass.
    kit::input::BeginPass();
    EXPECT_EQ(IsKeyDown(kKeyEnter), 1);
    kit::input::BeginPass();
    EXPECT_EQ(IsKeyDown(kKeyEnter), 0) << "seen once";

    // Button and keyboard hold the same key here. Their holds are tracked apart, so the keyboard's
    // release must not end the button's.
    kit::input::SetPageButtonHeld(kKeyRight, true);
    kit::input::SetKeyHeld(kKeyRight, true);
    kit::input::SetKeyHeld(kKeyRight, false);
    for (int pass = 0; pass < 3; ++pass) {
        kit::input::BeginPass();
        EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadRight) << "the button still holds it";
    }
    kit::input::SetPageButtonHeld(kKeyRight, false);
    kit::input::BeginPass();
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), 0);

    kit::input::SetPageButtonHeld(kKeyLeft, true);
    // Page buttons are released along with the other keys, and the BeginPass that follows must not
    // bring the press back as a pending tap.
    kit::input::ReleaseAllKeys();  // the page lost the focus
    kit::input::BeginPass();
    EXPECT_EQ(IsKeyDown(kKeyLeft), 0);
}

TEST(KeyMap, KeysAreNamedAsSdlNamesThem) {
    const std::pair<const char*, int> keys[] = {
        {"Left", kKeyLeft}, {"Keypad 4", kKeyNumPad4}, {"Return", kKeyEnter}, {"A", kKeyA}, {"Space", kKeySpace}};
    for (const auto& [name, code] : keys) {
        EXPECT_EQ(kit::SdlKeyName(code), name);
        EXPECT_EQ(kit::KeyCodeForSdlName(name), code) << name;
    }
    EXPECT_EQ(kit::KeyCodeForSdlName("keypad 4"), kKeyNumPad4) << "any case";
    EXPECT_EQ(kit::KeyCodeForSdlName("Banana"), 0);
    EXPECT_EQ(kit::SdlKeyName(0), "");
}

// The kit writes SDL's key names out itself; SDL, asked here, is the reference for every key.
TEST(KeyMap, EveryKeysNameIsTheOneSdlGivesAndReadsBack) {
    int mapped = 0;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const auto sdlScancode = static_cast<SDL_Scancode>(scancode);
        const std::string name = SDL_GetScancodeName(sdlScancode);
        // A code of 0 means the kit has no key for this scancode, so there is no name to compare.
        if (const int code = kit::KeyCodeForScancode(scancode)) {
            ++mapped;
            EXPECT_EQ(kit::SdlKeyName(code), name) << "scancode " << scancode;
        }
        if (!name.empty()) {
            // SDL turns the name back into a scancode because two scancodes can share a name, and
            // the kit must agree with the one SDL picks. For a key the kit does not map, both
            // sides are 0.
            EXPECT_EQ(kit::KeyCodeForSdlName(name), kit::KeyCodeForScancode(SDL_GetScancodeFromName(name.c_str())))
                << name;
        }
    }
    // A key dropped from the map would skip the first check and could give 0 on both sides of the
    // second, so the total is what reveals it. Adding a key to the map means raising this number.
    EXPECT_EQ(mapped, 105);
    EXPECT_EQ(kit::KeyCodeForSdlName(""), 0) << "the key SDL leaves unnamed";
}

// Binding one key: it leaves the action that had it, which takes the old keys if it has none left.
struct BindCase {
    const char* name;
    // Also the index of the action's key list within expected, which runs left, right, up, down,
    // OK.
    int action;
    // The action's complete new set, not an addition: giving Left {A} takes both the left arrow
    // and keypad 4 away from it.
    std::vector<int> keys;
    kit::input::KeyBindings expected;
};

TEST(KeyBindings, AKeyMovesToItsNewActionAndNoActionIsLeftWithout) {
    using namespace kit::input;
    const KeyBindings defaults = DefaultBindings();
    // Giving Up the Down key would leave Down with nothing, so Down receives Up's old key. Giving
    // Up the Enter key leaves OK with keypad Enter, so nothing is handed over. The rows that
    // expect the defaults are refused whole. In the last one Left keeps both its old keys and also
    // claims Up's only key, so there is no old key to hand over in exchange.
    const BindCase cases[] = {
        {"a new key",
         kActionLeft,
         {kKeyA},
         {{{kKeyA}, {kKeyRight, kKeyNumPad6}, {kKeyUp}, {kKeyDown}, {kKeyEnter, kKeyNumPadEnter}}}},
        {"one of two moves",
         kActionLeft,
         {kKeyRight},
         {{{kKeyRight}, {kKeyNumPad6}, {kKeyUp}, {kKeyDown}, {kKeyEnter, kKeyNumPadEnter}}}},
        {"an only key swaps",
         kActionUp,
         {kKeyDown},
         {{{kKeyLeft, kKeyNumPad4}, {kKeyRight, kKeyNumPad6}, {kKeyDown}, {kKeyUp}, {kKeyEnter, kKeyNumPadEnter}}}},
        {"one of OK's two keys moves",
         kActionUp,
         {kKeyEnter},
         {{{kKeyLeft, kKeyNumPad4}, {kKeyRight, kKeyNumPad6}, {kKeyEnter}, {kKeyDown}, {kKeyNumPadEnter}}}},
        {"two keys",
         kActionOk,
         {kKeySpace, kKeyZ},
         {{{kKeyLeft, kKeyNumPad4}, {kKeyRight, kKeyNumPad6}, {kKeyUp}, {kKeyDown}, {kKeySpace, kKeyZ}}}},
        {"Escape", kActionLeft, {kKeyEscape}, defaults},
        {"F1", kActionOk, {kKeyF1}, defaults},
        {"F11", kActionOk, {kKeyF11}, defaults},
        {"no key", kActionOk, {}, defaults},
        {"a key twice", kActionOk, {kKeyZ, kKeyZ}, defaults},
        {"no such action", kActionCount, {kKeyZ}, defaults},
        {"an action left empty", kActionLeft, {kKeyLeft, kKeyNumPad4, kKeyUp}, defaults},
    };
    for (const BindCase& c : cases) {
        // Each row starts from its own copy of the defaults, so one row's change cannot reach the
        // next and a refused Bind shows as no difference at all.
        KeyBindings bindings = defaults;
        Bind(bindings, c.action, c.keys);
        EXPECT_EQ(bindings, c.expected) << c.name;
    }
}

TEST(Input, BoundKeysAnswerForTheGamesOwnKeys) {
    using namespace kit::input;
    ReleaseAllKeys();
    KeyBindings bindings = DefaultBindings();
    Bind(bindings, kActionLeft, {kKeyA});
    SetBindings(bindings);
    SetKeyHeld(kKeyA, true);
    // IsKeyDown is asked for the game's own key and answers through the bindings: A now counts as
    // the left arrow.
    EXPECT_EQ(IsKeyDown(kKeyLeft), 1);
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), kPadLeft);
    // NewKeyPress reports the key as pressed, before the bindings turn it into the left arrow.
    EXPECT_EQ(NewKeyPress(), kKeyA);
    SetKeyHeld(kKeyA, false);
    // Without this the latched press of A would still answer for the left arrow in the checks
    // below.
    BeginPass();
    SetKeyHeld(kKeyLeft, true);
    EXPECT_EQ(IsKeyDown(kKeyLeft), 0) << "the arrow is no action's now";
    EXPECT_EQ(GetPadInput(kPadKeyboardAndFirstPad), 0);
    SetPadKeysHeld({kKeyLeft});
    EXPECT_EQ(IsKeyDown(kKeyLeft), 1) << "the pads keep their mapping";
    // The bindings are shared state that outlasts the test, so the defaults go back in for the
    // tests that follow.
    SetBindings(DefaultBindings());
    ReleaseAllKeys();
    EXPECT_EQ(IsKeyDown(kKeyLeft), 0);
}

TEST(Input, F1AndThePadsBackAskForTheSettingsOnce) {
    using namespace kit::input;
    ReleaseAllKeys();
    // Taking a request also clears it, which is why a second call without a new press gives false.
    EXPECT_FALSE(TakeSettingsRequest());
    SetKeyHeld(kKeyF1, true);
    EXPECT_TRUE(TakeSettingsRequest());
    SetKeyHeld(kKeyF1, true);  // a repeat of the held key
    EXPECT_FALSE(TakeSettingsRequest());
    // The key has to come up before another press counts as new; until then it would be taken for
    // a repeat.
    SetKeyHeld(kKeyF1, false);
    TapKey(kKeyF1);
    EXPECT_TRUE(TakeSettingsRequest());
    AskForSettings();
    EXPECT_TRUE(TakeSettingsRequest());
    EXPECT_FALSE(TakeSettingsRequest());
}

TEST(InputScript, ReadsEveryKindOfLine) {
    std::string error;
    const auto script = kit::ParseInputScript(
        "# comment\n1 enter\n5\n7 left kp6 # held together\n9 pad -20000\n10 blur 300\n11 tap escape up\n12 wait 40\n"
        "11 tap down\n12 close\n",
        &error);
    // Fatal on failure, because the lines below dereference the script.
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->keys.at(1), (std::vector<int>{kKeyEnter}));
    // A bare pass number still makes an entry, one with no keys; at() would throw if it were
    // absent.
    EXPECT_TRUE(script->keys.at(5).empty());
    EXPECT_EQ(script->keys.at(7), (std::vector<int>{kKeyLeft, kKeyNumPad6}));
    EXPECT_EQ(script->pad.at(9), -20000);
    EXPECT_EQ(script->blurMs.at(10), 300);
    EXPECT_EQ(script->waitMs.at(12), 40);
    // Two tap lines name pass 11, and their keys are joined in the order of the lines. The second
    // stands after a line for pass 12, so lines need not be sorted by pass.
    EXPECT_EQ(script->taps.at(11), (std::vector<int>{kKeyEscape, kKeyUp, kKeyDown}));
    EXPECT_FALSE(script->keys.count(11)) << "a tap holds nothing";
    EXPECT_EQ(script->closeAt, 12);
}

TEST(InputScript, RejectsMalformedLinesNamingThem) {
    // 40000 is refused because it lies beyond the 16-bit axis range, which ends at 32767.
    const char* bad[] = {"x enter",   "-1 enter", "3 jump",      "3 pad", "3 pad 40000", "3 blur -5",
                         "3 wait -1", "3 wait",   "3 close now", "3 tap", "3 tap jump"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(kit::ParseInputScript(std::string("1 up\n") + line + "\n", &error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

}  // namespace
