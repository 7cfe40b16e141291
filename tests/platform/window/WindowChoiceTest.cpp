// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The remembered window: what is read back, what counts as damaged, and where it is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files/ConfigFolder.h"
#include "platform/window/WindowChoice.h"

namespace {

TEST(WindowChoice, ReadsBackWhatItWrites) {
    // The last choice holds the extremes: a side of 1 and one of 16384 are both still accepted.
    for (const kit::WindowChoice& choice :
         {kit::WindowChoice{false, 1280, 960}, kit::WindowChoice{true, 640, 480}, kit::WindowChoice{false, 1, 16384}}) {
        const auto read = kit::ParseWindowChoice(kit::FormatWindowChoice(choice));
        ASSERT_TRUE(read) << kit::FormatWindowChoice(choice);
        EXPECT_EQ(read->fullScreen, choice.fullScreen);
        EXPECT_EQ(read->width, choice.width);
        EXPECT_EQ(read->height, choice.height);
    }
    // Blank lines and comments are skipped and the order is free, so a file edited by hand is
    // still read.
    EXPECT_TRUE(kit::ParseWindowChoice("height 480\n\nfullscreen 1\n# any order\nwidth 640\n"));
}

TEST(WindowChoice, DamagedOrAbsurdContentsAreIgnored) {
    // All or nothing: each of the three settings must appear exactly once with one whole number in
    // range. The twenty-digit width must be refused, not wrapped round. The last two texts are
    // given a length because they contain zero bytes, at which a plain C string would end.
    const std::string damaged[] = {
        "",
        "fullscreen 0\nwidth 1280\n",                   // a line missing
        "fullscreen 0\nwidth 0\nheight 960\n",          // no size at all
        "fullscreen 0\nwidth 100000\nheight 100000\n",  // no display is that large
        "fullscreen 0\nwidth -640\nheight 480\n",
        "fullscreen 2\nwidth 640\nheight 480\n",
        "fullscreen 0\nwidth 640\nwidth 800\nheight 480\n",  // twice
        "fullscreen 0\nwidth 640px\nheight 480\n",
        "fullscreen 0\nwidth 99999999999999999999\nheight 480\n",
        "fullscreen 0 1\nwidth 640\nheight 480\n",
        "fullscreen 0\nwidth 640\nheight 480\nvolume 11\n",  // nothing else belongs here
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        std::string("fullscreen 0\nwidth 640\0\nheight 480\n", 34),
    };
    for (const std::string& text : damaged) EXPECT_FALSE(kit::ParseWindowChoice(text)) << text;
}

TEST(ConfigFolder, FollowsXdgConfigHomeElseHome) {
    struct Row {
        const char* xdg;  // nullptr: unset
        const char* home;
        // Empty if neither variable gives a usable folder.
        std::string folder;
    };
    const Row rows[] = {{"/cfg", "/home/p", "/cfg/lorimell-catch"},
                        {nullptr, "/home/p", "/home/p/.config/lorimell-catch"},
                        {"", "/home/p", "/home/p/.config/lorimell-catch"},
                        {"relative", "/home/p", "/home/p/.config/lorimell-catch"},  // ignored, as XDG says
                        {nullptr, nullptr, ""}};
    for (const Row& row : rows) {
        // Each row sets or unsets both variables, so neither the row before nor the tester's own
        // environment shows through.
        row.xdg ? setenv("XDG_CONFIG_HOME", row.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        row.home ? setenv("HOME", row.home, 1) : unsetenv("HOME");
        // The environment changes between calls, so ConfigFolder must read it afresh and not
        // remember its first answer. An empty XDG_CONFIG_HOME counts as unset.
        EXPECT_EQ(kit::ConfigFolder(), row.folder) << (row.xdg ? row.xdg : "(unset)");
    }
}

}  // namespace
