#include "platform/sound/SoundLog.h"

#include <iostream>

namespace platform::sound {

void Log(const LogHook& log, const std::string& message) {
    try {
        if (log)
            return log(message);
    } catch (...) {
        // A failing hook must not lose the message.
    }
    std::cerr << "[sound] " << message << '\n';
}

} // namespace platform::sound
