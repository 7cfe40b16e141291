// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The scene protocol: the frame loop owns one current scene and, once per pass, lets it
// advance and draw, asks whether the program is to end and whether a new scene takes over.
#pragma once

class Seq {
public:
    virtual ~Seq() = default;
    virtual void Update() = 0;
    virtual Seq* GetNext() = 0;  // a newly created scene to take this one's place, or null
    virtual bool IsExit() = 0;
};
