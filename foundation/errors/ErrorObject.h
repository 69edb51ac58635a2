#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace foundation {

// The app's one error type: a message, an optional inner error and the code that tells where the
// failure came from (the bands of ErrorCodeBand). Raised by services, read by the error sink.
class ErrorObject : public std::runtime_error {
public:
    ErrorObject(const std::string& message, std::exception_ptr innerException);
    ErrorObject(const std::string& message, std::exception_ptr innerException, int errorCode);

    int ErrorCode() const { return errorCode; }
    std::exception_ptr InnerException() const { return innerException; }
    std::string Message() const { return what(); }

private:
    std::exception_ptr innerException;
    int errorCode = 9999;
};

} // namespace foundation
