// Kit-internal control of the open data files.
#pragma once

namespace kit {

void CloseAllDataFiles();

}  // namespace kit
