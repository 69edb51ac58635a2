#pragma once

#include <optional>
#include <string>

namespace backend::auth {

// Account addresses: trimmed, ASCII letters lowered, and checked for a plausible shape
// (local@domain.tld, printable ASCII without blanks, at most 254 characters).
class EmailAddress {
public:
    // The normalised address, or nullopt when it is not a valid address.
    static std::optional<std::string> Normalise(const std::string& text);
};

} // namespace backend::auth
