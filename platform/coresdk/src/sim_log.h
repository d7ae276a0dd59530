// Log front of the simulated core SDK: lines go to the file named by KIV_CORESDK_LOG, if any.
#pragma once

#include <string>

namespace kivsim {

void Log(const std::string& line);

}  // namespace kivsim
