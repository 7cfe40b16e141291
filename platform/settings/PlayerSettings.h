// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The player's settings file: the music and effects volumes, the game's speed and the keys of the
// five actions, one "name value" line each, kept in the settings folder beside window.txt.
#pragma once

#include <string>

#include "platform/input/KeyBindings.h"

namespace kit::settings {

constexpr int kVolumeStep = 10;
constexpr int kSpeedStep = 5;
constexpr int kSlowestSpeed = 50;
constexpr int kFullSpeed = 100;

struct PlayerSettings {
    int music = 100;  // percent, a multiple of kVolumeStep
    int effects = 100;
    int speed = kFullSpeed;  // percent of the game's 60 passes a second, a multiple of kSpeedStep
    input::KeyBindings keys = input::DefaultBindings();
};

bool operator==(const PlayerSettings& a, const PlayerSettings& b);

// "music 80", "effects 100", "speed 75", "left Left, Keypad 4", ... A line that is damaged, absurd or
// unknown keeps its setting's default; every other line is kept.
PlayerSettings ParsePlayerSettings(const std::string& text);
std::string FormatPlayerSettings(const PlayerSettings& settings);

// The file in the settings folder, or "" when this system offers none.
std::string PlayerSettingsPath();

// Reads `path` ("" or unreadable: the defaults), makes it the settings in use (the mixer's
// volumes and speed, the input's keys) and the file later changes are written to ("": none).
void UseSettingsFile(const std::string& path);
const PlayerSettings& CurrentSettings();
// Puts `settings` in use and writes them whole to the file in use through a temporary file.
void ChangeSettings(const PlayerSettings& settings);

}  // namespace kit::settings
