#pragma once

#include "platform/social/AppleIdCredential.h"

#include <optional>
#include <string>

namespace accounts {

// The Apple profile of a sign-in. Apple gives the names only at the first authorisation; later
// sign-ins carry none and the Apple repository keeps the earlier ones.
class AppleBean {
public:
    std::string id;
    std::string first_name;
    std::string last_name;
    std::string email;
    // None when the platform returned another kind of credential.
    std::optional<platform::social::AppleIdCredential> credential;
};

} // namespace accounts
