#pragma once

#include <string>

namespace platform::social {

// A local test person offered by the account picker; the address is the person's stable key
// for both stand-in providers. sharesEmail false models a Facebook account that withholds it.
struct LocalAccount {
    std::string email;
    std::string firstName;
    std::string lastName;
    bool sharesEmail = true;
};

} // namespace platform::social
