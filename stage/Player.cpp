// The girl's step of the stage: the pad bits of this frame through the steering rules.
#include "platform/Platform.h"
#include "stage/SeqPlay.h"
#include "stage/Steering.h"

void SeqPlay::MovePlayer() {
    SteerPlayer(GetPadInput(kPadKeyboardAndFirstPad), extraCourse, playerX, playerSpeed, facingRight);
}
