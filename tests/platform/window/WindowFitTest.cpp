// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Where the picture goes in a window of any size, and the size a new window gets.
#include <gtest/gtest.h>

#include "platform/window/PictureFit.h"

namespace {

struct FitRow {
    int width, height;
    kit::PictureArea area;
};

TEST(FitPicture, KeepsTheShapeCentredAndIsSharpOnlyAtWholeMultiples) {
    const FitRow rows[] = {
        {640, 480, {0, 0, 640, 480, true}},
        {1280, 960, {0, 0, 1280, 960, true}},
        {2560, 1440, {320, 0, 1920, 1440, true}},  // 3x with bars left and right
        {1280, 1000, {0, 20, 1280, 960, true}},    // 2x with bars above and below
        {1280, 800, {106, 0, 1067, 800, false}},   // 5/3: smooth
        {1000, 600, {100, 0, 800, 600, false}},
        {641, 481, {0, 0, 641, 481, false}},
        {3840, 2160, {480, 0, 2880, 2160, false}},
        {1, 1, {0, 0, 1, 1, false}},
        {0, 480, {0, 0, 0, 0, false}},
    };
    for (const FitRow& row : rows) {
        const kit::PictureArea area = kit::FitPicture(row.width, row.height);
        EXPECT_EQ(area.x, row.area.x) << row.width << "x" << row.height;
        EXPECT_EQ(area.y, row.area.y) << row.width << "x" << row.height;
        EXPECT_EQ(area.width, row.area.width) << row.width << "x" << row.height;
        EXPECT_EQ(area.height, row.area.height) << row.width << "x" << row.height;
        EXPECT_EQ(area.sharp, row.area.sharp) << row.width << "x" << row.height;
    }
}

TEST(WindowScale, TheLargestWholeMultipleThatLeavesRoomOnTheDesktop) {
    const int rows[][3] = {{1366, 768, 1},  {1920, 1080, 1}, {1920, 1053, 1}, {2560, 1440, 2}, {2560, 1400, 2},
                           {3840, 2160, 3}, {5120, 2880, 5}, {800, 600, 1},   {320, 200, 1},   {0, 0, 1}};
    for (const auto& row : rows) EXPECT_EQ(kit::WindowScale(row[0], row[1]), row[2]) << row[0] << "x" << row[1];
}

}  // namespace
