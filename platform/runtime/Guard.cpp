/*
 * Formats a caught exception as one error line, such as "Exception in tap handler: bad index".
 */
#include "platform/runtime/Guard.h"

#include "platform/runtime/Log.h"

#include <string>

namespace platform::runtime {

void Guard::Report(std::string_view where, std::string_view what) {
    std::string message = "Exception in ";
    message.append(where).append(": ").append(what);
    Log::Error(message);
}

} // namespace platform::runtime
