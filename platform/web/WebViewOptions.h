#pragma once

#include <string>

namespace platform::web {

// The web view's settings at initialisation (the stand-in keeps zoom and the user agent only
// to report them; it always draws itself).
struct WebViewOptions {
    bool transparent = false;
    bool zoom = true;
    // Empty: the default user agent.
    std::string userAgent;
};

} // namespace platform::web
