/*
 * Reports a missing file as a std::runtime_error whose message quotes the path.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

class FileNotFoundException : public std::runtime_error {
public:
    explicit FileNotFoundException(const std::string& path) : std::runtime_error("Could not find file '" + path + "'") {}
};

} // namespace foundation
