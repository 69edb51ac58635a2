/*
 * Reports a malformed address as a std::runtime_error with the text appended.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

class UriFormatException : public std::runtime_error {
public:
    explicit UriFormatException(const std::string& url) : std::runtime_error("Invalid URI: " + url) {}
};

} // namespace foundation
