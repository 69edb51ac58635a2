#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

// A bad argument, with the name of the parameter it was given for.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

} // namespace foundation
