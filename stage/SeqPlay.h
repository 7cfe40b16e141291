// Placeholder until the stage lands.
#pragma once
#include "scenes/Seq.h"
class SeqPlay : public Seq {
public:
    explicit SeqPlay(bool) {}
    void Update() override {}
    Seq* GetNext() override { return nullptr; }
    bool IsExit() override { return false; }
};
