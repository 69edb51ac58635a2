#pragma once

#include <exception>
#include <functional>
#include <string>

namespace platform::rx {

// Where stream errors that nobody handles are reported (and failures inside error handlers or
// completion callbacks). The default writes to stderr; an empty function restores it.
void SetErrorLog(std::function<void(const std::string&)> log);
void LogError(const std::string& message);

// what() of the error, or a short text when it is not a std::exception.
std::string ErrorMessage(std::exception_ptr error);

} // namespace platform::rx
