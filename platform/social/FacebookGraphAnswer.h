#pragma once

#include <string>

namespace platform::social {

// The answer to a Graph API request: an error text, a cancel, or the raw JSON text.
struct FacebookGraphAnswer {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

} // namespace platform::social
