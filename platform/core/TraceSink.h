// Control of the trace for the headless runner.
#pragma once

#include <string>

namespace kit {

bool OpenTrace(const std::string& path);
void CloseTrace();
void SetTracePass(long long pass);

}  // namespace kit
