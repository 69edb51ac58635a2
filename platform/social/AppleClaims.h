#pragma once

#include <string>

namespace platform::social {

// The verified claims of an Apple identity token.
struct AppleClaims {
    std::string sub;
    std::string email;
};

} // namespace platform::social
