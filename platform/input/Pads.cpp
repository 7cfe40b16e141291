// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Pads through SDL's game controller layer and its mapping database, so that common pads
// share one layout: the D-pad and the left stick are the arrow keys, A (Cross) and Start
// are Enter, Back (Select) opens the settings. No button is Escape: a pad alone must never end
// the game by accident.
#include "platform/input/Pads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/input/Input.h"

namespace kit::pads {
namespace {

struct ButtonKey {
    SDL_GameControllerButton button;
    int keyCode;
};

// X and Y hold no key of the game's: they are the theatre's one pass forward and taking over,
// while a replay is watched.
constexpr ButtonKey kButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, kKeyEnter},        {SDL_CONTROLLER_BUTTON_START, kKeyEnter},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kKeyUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kKeyDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kKeyLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kKeyRight},
    {SDL_CONTROLLER_BUTTON_X, kKeyPeriod},       {SDL_CONTROLLER_BUTTON_Y, kKeyTab},
};

struct PadState {
    bool opened = false;
    SDL_Joystick* firstPad = nullptr;
    std::vector<SDL_GameController*> controllers;
};

PadState& State() {
    static PadState state;
    return state;
}

int KeyForButton(int button) {
    for (const ButtonKey& row : kButtonKeys)
        if (row.button == button) return row.keyCode;
    return 0;
}

void OpenFirstPad() {
    if (State().firstPad || SDL_NumJoysticks() < 1) return;
    State().firstPad = SDL_JoystickOpen(0);
    if (State().firstPad) input::SetPadAxis(SDL_JoystickGetAxis(State().firstPad, 0));
}

void OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* open : State().controllers)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) State().controllers.push_back(controller);
}

}  // namespace

void Open() {
    State().opened = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!State().opened) return;
    OpenFirstPad();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

void Handle(const SDL_Event& event) {
    if (!State().opened) return;
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            OpenFirstPad();
            break;
        case SDL_JOYDEVICEREMOVED:
            if (State().firstPad && SDL_JoystickInstanceID(State().firstPad) == event.jdevice.which) {
                SDL_JoystickClose(State().firstPad);
                State().firstPad = nullptr;
                input::SetPadAxis(std::nullopt);
                OpenFirstPad();  // another pad may still be plugged in
            }
            break;
        case SDL_JOYAXISMOTION:
            if (State().firstPad && SDL_JoystickInstanceID(State().firstPad) == event.jaxis.which &&
                event.jaxis.axis == 0)
                input::SetPadAxis(event.jaxis.value);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(State().controllers, [&](SDL_GameController* controller) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != event.cdevice.which)
                    return false;
                SDL_GameControllerClose(controller);
                return true;
            });
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // Pressed and released between two passes still counts once.
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) input::AskForSettings();
            input::TapPadKey(KeyForButton(event.cbutton.button));
            break;
        default:
            break;
    }
}

void UpdateHeld() {
    std::vector<int> held;
    for (SDL_GameController* controller : State().controllers) {
        for (const ButtonKey& row : kButtonKeys)
            if (SDL_GameControllerGetButton(controller, row.button)) held.push_back(row.keyCode);
        const int x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
        if (x < -input::kPadDeadZone) held.push_back(kKeyLeft);
        if (x > input::kPadDeadZone) held.push_back(kKeyRight);
        if (y < -input::kPadDeadZone) held.push_back(kKeyUp);
        if (y > input::kPadDeadZone) held.push_back(kKeyDown);
    }
    input::SetPadKeysHeld(held);
}

void Close() {
    for (SDL_GameController* controller : State().controllers) SDL_GameControllerClose(controller);
    State().controllers.clear();
    if (State().firstPad) SDL_JoystickClose(State().firstPad);
    State().firstPad = nullptr;
    input::SetPadAxis(std::nullopt);
    State().opened = false;
}

}  // namespace kit::pads
