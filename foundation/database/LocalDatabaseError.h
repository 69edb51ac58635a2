#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

// A failed statement of the local database, with SQLite's result code and message.
class LocalDatabaseError : public std::runtime_error {
public:
    LocalDatabaseError(int resultCode, const std::string& message)
        : std::runtime_error(message), resultCode(resultCode) {}

    int ResultCode() const { return resultCode; }

private:
    int resultCode = 0;
};

} // namespace foundation
