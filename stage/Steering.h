// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// How the girl moves for the pad bits of one frame, on either course.
#pragma once

// playerX is the left edge of her picture, kept within 0..570. Normal course: 4 pixels per
// frame. Extra course: a speed that builds up and dies away by 0.14 per frame, up to 4.4,
// moving her by its truncated value. Either wall stops her dead.
void SteerPlayer(int padBits, bool extraCourse, int& playerX, double& playerSpeed, bool& facingRight);
