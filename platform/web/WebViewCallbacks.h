#pragma once

#include <functional>
#include <string>

namespace platform::web {

// What a web view tells its owner, each with the text it concerns (a message, an error or an
// address). Any may be empty.
struct WebViewCallbacks {
    using Callback = std::function<void(const std::string&)>;

    Callback onMessage;
    Callback onError;
    Callback onStarted;
    Callback onLoaded;
    // Pages matching hook patterns: there are none here, so it is never called.
    Callback onHooked;
};

} // namespace platform::web
