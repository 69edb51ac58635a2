#pragma once

#include "foundation/errors/ArgumentException.h"

namespace foundation {

// A required argument that was not given.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

} // namespace foundation
