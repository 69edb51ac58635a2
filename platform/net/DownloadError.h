#pragma once

#include <stdexcept>
#include <string>

namespace platform::net {

// A failed download: the request's error text (network error, refused scheme, status, size cap,
// or a body the caller could not accept).
class DownloadError : public std::runtime_error {
public:
    explicit DownloadError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace platform::net
