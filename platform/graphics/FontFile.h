// Finding the font file that stands in for the game's Windows font.
#pragma once

#include <string>

namespace kit::graphics {

// The pop-style "RocknRoll One" when installed, else fontconfig's best sans-serif;
// empty when fontconfig finds no font file at all.
std::string FindTextFontFile();

}  // namespace kit::graphics
