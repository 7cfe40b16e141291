// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Apples and clouds in play: their motion, the catch and miss test, and the cloud margins.
#pragma once

#include <vector>

#include "stage/ActiveList.h"
#include "stage/EventList.h"

// Culling width when the cloud picture could not be loaded and has no size: a typical
// cloud's width, so clouds still vanish a little way off screen.
inline constexpr int kCloudWidthWithoutPicture = 200;

// One step of constant-speed motion, in list order.
template <class Body>
void MoveBodies(const std::vector<Body*>& bodies) {
    for (Body* body : bodies) {
        body->x += body->vx;
        body->y += body->vy;
    }
}

enum class AppleFate { Stays, Caught, Missed };

// Caught when the apple's point (32, 32) into its picture lies within 64 pixels of the girl's
// point (35, 50) into hers; otherwise missed once its top edge is below the screen.
AppleFate JudgeApple(const Apple& apple, int playerX, int playerY);

// Takes caught and missed apples out of play, in list order, telling `onFate` each one's fate.
template <class OnFate>
void JudgeApples(std::vector<Apple*>& activeApples, int playerX, int playerY, OnFate onFate) {
    RemoveInOrder(activeApples, [&](const Apple& apple) {
        const AppleFate fate = JudgeApple(apple, playerX, playerY);
        if (fate == AppleFate::Stays) return false;
        onFate(fate);
        return true;
    });
}

// True once a cloud has drifted more than its width beyond either side of the screen.
bool IsCloudGone(const Cloud& cloud, int cloudWidth);
