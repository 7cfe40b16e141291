// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The girl's steering rules, shared by the stage and the course tools.
#include "stage/Steering.h"

#include "platform/Platform.h"

namespace {

constexpr int kPlayerLeftWall = 0;
constexpr int kPlayerRightWall = 570;  // the screen's 640 less her picture's width
constexpr int kStep = 4;
constexpr double kAcceleration = 0.14;
constexpr double kTopSpeed = 4.4;

void SteerNormal(int padBits, int& playerX, bool& facingRight) {
    if (padBits & kPadRight) {
        playerX += kStep;
        facingRight = true;
    } else if (padBits & kPadLeft) {
        playerX -= kStep;
        facingRight = false;
    }
}

// The order of these double operations is part of the feel: the speed is truncated to
// whole pixels, so a different rounding could change a step.
void SteerExtra(int padBits, int& playerX, double& playerSpeed, bool& facingRight) {
    if (padBits & kPadRight) {
        playerSpeed += kAcceleration;
        facingRight = true;
    } else if (padBits & kPadLeft) {
        playerSpeed -= kAcceleration;
        facingRight = false;
    } else if (playerSpeed > kAcceleration) {
        playerSpeed -= kAcceleration;
    } else if (playerSpeed < -kAcceleration) {
        playerSpeed += kAcceleration;
    } else {
        playerSpeed = 0.0;
    }
    if (playerSpeed > kTopSpeed) {
        playerSpeed = kTopSpeed;
    } else if (playerSpeed < -kTopSpeed) {
        playerSpeed = -kTopSpeed;
    }
    playerX += static_cast<int>(playerSpeed);
}

}  // namespace

void SteerPlayer(int padBits, bool extraCourse, int& playerX, double& playerSpeed, bool& facingRight) {
    if (extraCourse) {
        SteerExtra(padBits, playerX, playerSpeed, facingRight);
    } else {
        SteerNormal(padBits, playerX, facingRight);
    }
    if (playerX < kPlayerLeftWall) {
        playerX = kPlayerLeftWall;
        playerSpeed = 0.0;
    } else if (playerX > kPlayerRightWall) {
        playerX = kPlayerRightWall;
        playerSpeed = 0.0;
    }
}
