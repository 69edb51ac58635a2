#pragma once

#include <string>

namespace platform::social {

// A local test person who "logs in" to the Facebook stand-in. The e-mail address is the stable
// key of the person; sharesEmail false models an account that withholds its address.
struct FacebookIdentity {
    std::string email;
    std::string firstName;
    std::string lastName;
    bool sharesEmail = true;
};

} // namespace platform::social
