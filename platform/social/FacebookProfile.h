#pragma once

#include <string>

namespace platform::social {

// The fields of the Graph request "/me?fields=id,first_name,last_name,email".
struct FacebookProfile {
    std::string id;
    std::string first_name;
    std::string last_name;
    std::string email;   // empty when the person does not share it

    bool operator==(const FacebookProfile&) const = default;
};

} // namespace platform::social
