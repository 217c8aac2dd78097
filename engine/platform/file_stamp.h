#pragma once

#include <string>

namespace Engine {

// The current UTC time as "20261230T064000Z", for the names of files set aside ("x.corrupt-<stamp>").
std::string UtcFileStamp();

}  // namespace Engine
