#pragma once

#include <functional>
#include <string>

namespace platform::sound {

// Where the sound layer reports problems; a null hook writes to stderr.
using LogHook = std::function<void(const std::string& message)>;

void Log(const LogHook& log, const std::string& message);

} // namespace platform::sound
