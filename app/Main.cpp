// The program's entry on Linux and in a web page: the game's own entry takes no arguments from it.
#include <cstdlib>

#include "app/WinMain.h"

// exit rather than return: in a page, main returns long after it was first called (the frame
// loop yields to the browser), and only exit then ends the page's program.
int main() { std::exit(WinMain(nullptr, nullptr, nullptr, 0)); }
