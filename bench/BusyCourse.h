// A course of our own for timing the real stage at a busy moment, in a scratch game folder.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

// The normal course's event list: 30 apples hovering clear of the girl, 3 clouds behind and
// 3 in front drifting across, and the arrow marker every 120 frames. With `miss`, one more
// apple appears below the screen in the first frame, so the whole run is the miss fade.
std::string BusyCourse(bool miss);

// A fresh folder whose data/ links to the repository's pictures and sounds and holds
// `course` as data/NormalEventList.txt. Removed (links only, never their targets) on destruction.
class GameFolder {
public:
    explicit GameFolder(const std::string& course);
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace bench
