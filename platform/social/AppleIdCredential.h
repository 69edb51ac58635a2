#pragma once

#include <string>

namespace platform::social {

// What a Sign in with Apple returns. As Apple does, the full name and the address are given
// only at the first authorisation of the app for that person; later sign-ins carry neither.
struct AppleIdCredential {
    std::string user;                 // stable Apple user identifier
    std::string identityToken;        // signed; its nonce claim is the hashed nonce asked with
    std::string authorizationCode;    // single-use random code
    std::string email;
    std::string givenName;
    std::string familyName;
    bool hasFullName = false;
};

} // namespace platform::social
