// Lowering the calling thread's priority, for the kit's background decoders.
#pragma once

namespace kit {

// `nice` as on Linux (1..19, higher yields more); lowering one's own priority needs no rights.
void LowerThisThreadPriority(int nice);

}  // namespace kit
