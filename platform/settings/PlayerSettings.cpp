// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Reading and writing the settings file, and putting its settings in use.
#include "platform/settings/PlayerSettings.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/GameSpeed.h"
#include "platform/files/ConfigFolder.h"
#include "platform/files/RegularFile.h"
#include "platform/files/ReplaceFile.h"
#include "platform/files/TextLines.h"
#include "platform/input/Input.h"
#include "platform/input/KeyMap.h"

namespace kit::settings {
namespace {

constexpr const char* kFileName = "settings.txt";
constexpr long long kMaxFileBytes = 4096;
constexpr const char* kActionNames[input::kActionCount] = {"left", "right", "up", "down", "ok"};

struct InUse {
    PlayerSettings settings;
    std::string path;
};

InUse& State() {
    static InUse state;
    return state;
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// A whole number from `lowest` to 100 on the steps of `step`; anything else leaves *out alone.
void ParsePercent(const std::string& word, int lowest, int step, int* out) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < lowest || value > 100 || value % step != 0) return;
    *out = value;
}

// "Left, Keypad 4": key names as SDL gives them, separated by commas.
std::vector<int> ParseKeys(const std::string& value) {
    std::vector<int> keys;
    TextLines names(value, ',');
    for (std::string_view name; names.Next(&name);) {
        const int code = KeyCodeForSdlName(Trim(name));
        if (code == 0) return {};
        keys.push_back(code);
    }
    return keys;
}

void PutInUse(const PlayerSettings& settings) {
    State().settings = settings;
    audio::SetPlayerVolumes(settings.music, settings.effects);
    audio::SetGameSpeed(settings.speed);
    input::SetBindings(settings.keys);
}

}  // namespace

bool operator==(const PlayerSettings& a, const PlayerSettings& b) {
    return a.music == b.music && a.effects == b.effects && a.speed == b.speed && a.keys == b.keys;
}

PlayerSettings ParsePlayerSettings(const std::string& text) {
    PlayerSettings settings;
    TextLines lines(text);
    for (std::string_view raw; lines.Next(&raw);) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find_first_of(" \t");
        if (space == std::string::npos) continue;
        const std::string name = line.substr(0, space);
        const std::string value = Trim(line.substr(space));
        if (name == "music" || name == "effects") {
            ParsePercent(value, 0, kVolumeStep, name == "music" ? &settings.music : &settings.effects);
            continue;
        }
        if (name == "speed") {
            ParsePercent(value, kSlowestSpeed, kSpeedStep, &settings.speed);
            continue;
        }
        for (int action = 0; action < input::kActionCount; ++action)
            if (name == kActionNames[action]) input::Bind(settings.keys, action, ParseKeys(value));
    }
    return settings;
}

std::string FormatPlayerSettings(const PlayerSettings& settings) {
    std::string text = "# LORIMELL CATCH! keeps the player's settings here (F1 in the game changes them)\n";
    text += "music " + std::to_string(settings.music) + "\neffects " + std::to_string(settings.effects) + "\n";
    text += "speed " + std::to_string(settings.speed) + "\n";
    for (int action = 0; action < input::kActionCount; ++action) {
        text += kActionNames[action];
        const char* separator = " ";
        for (int code : settings.keys[static_cast<std::size_t>(action)]) {
            text += separator + SdlKeyName(code);
            separator = ", ";
        }
        text += "\n";
    }
    return text;
}

std::string PlayerSettingsPath() {
    const std::string folder = ConfigFolder();
    return folder.empty() ? "" : folder + "/" + kFileName;
}

void UseSettingsFile(const std::string& path) {
    State().path = path;
    std::vector<std::uint8_t> bytes;
    if (path.empty() || !ReadRegularFile(path.c_str(), kMaxFileBytes, &bytes)) bytes.clear();
    PutInUse(ParsePlayerSettings(std::string(bytes.begin(), bytes.end())));
}

const PlayerSettings& CurrentSettings() { return State().settings; }

void ChangeSettings(const PlayerSettings& settings) {
    PutInUse(settings);
    if (State().path.empty()) return;
    ReplaceFile(State().path, FormatPlayerSettings(settings));
}

}  // namespace kit::settings
