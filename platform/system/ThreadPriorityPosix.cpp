// Thread priority through nice, which on Linux applies to the one thread named by its id.
#include "platform/system/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace kit {

void LowerThisThreadPriority(int nice) { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice); }

}  // namespace kit
