#pragma once

#include "platform/backend/UserInfo.h"

#include <string>

namespace platform::backend {

// What a sign-in returns: the opaque session token the client sends with every later call (the
// server finds the caller from it) and the account.
struct AuthSession {
    std::string token;
    UserInfo user;

    bool operator==(const AuthSession&) const = default;
};

} // namespace platform::backend
