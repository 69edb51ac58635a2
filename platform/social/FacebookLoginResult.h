/*
 * Carries a login's signed access token and the person's numeric id.
 */
#pragma once

#include <string>

namespace platform::social {

struct FacebookLoginResult {
    std::string accessToken;
    std::string userId;
};

} // namespace platform::social
