/*
 * Builds the app's error type; the shorter constructor delegates with code 9999, which lies
 * outside the service bands, and the message is kept by std::runtime_error.
 */
#include "foundation/errors/ErrorObject.h"

#include "foundation/errors/ErrorCodeBand.h"

namespace foundation {

ErrorObject::ErrorObject(const std::string& message, std::exception_ptr innerException)
    : ErrorObject(message, std::move(innerException), ErrorCodeBand::DEFAULT) {}

ErrorObject::ErrorObject(const std::string& message, std::exception_ptr innerException, int errorCode)
    : std::runtime_error(message), innerException(std::move(innerException)), errorCode(errorCode) {}

} // namespace foundation
