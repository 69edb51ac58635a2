#pragma once

#include <string>

namespace platform::social {

// A local test person who signs in to the Apple stand-in; the address is the stable key.
struct AppleIdentity {
    std::string email;
    std::string givenName;
    std::string familyName;
};

} // namespace platform::social
