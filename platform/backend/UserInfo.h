#pragma once

#include <string>

namespace platform::backend {

// The signed-in account as the sign-in service describes it. providerId is "password",
// "facebook.com" or "apple.com".
struct UserInfo {
    std::string uid;
    std::string email;
    std::string displayName;
    std::string providerId;

    const std::string& UserId() const { return uid; }
    bool operator==(const UserInfo&) const = default;
};

} // namespace platform::backend
