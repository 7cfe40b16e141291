// The program's entry on Linux: the game's own entry takes no arguments from it.
#include "app/WinMain.h"

int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
