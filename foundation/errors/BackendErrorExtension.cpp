/*
 * Wraps backend errors in ErrorObjects whose codes fall into the app's bands, and reads messages
 * out of exception pointers. The three mappings share one template and differ in error type,
 * offset and choice of text.
 */
#include "foundation/errors/BackendErrorExtension.h"

#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/AuthError.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/FunctionsError.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace foundation {

namespace {
template <class E> std::exception_ptr MapBackendError(std::exception_ptr error, int codeOffset, bool nameAsMessage) {
    std::exception_ptr holder;
    // holder receives the matching nested error rather than the outer one, so the ErrorObject
    // wraps the backend failure itself.
    const E* found = BackendErrorExtension::FindFirst<E>(error, &holder);
    if (!found) {
        return error;
    }
    platform::runtime::Log::Error(found->Name() + " : " + found->Message());
    const std::string message = nameAsMessage ? found->Name() : found->Message();
    // The offset selects the band: with offset 1000, code 7 becomes 1007.
    return std::make_exception_ptr(ErrorObject(message, holder, codeOffset + found->Code()));
}
} // namespace

std::exception_ptr BackendErrorExtension::MapFunctionError(std::exception_ptr error, int codeOffset) {
    return MapBackendError<platform::backend::FunctionsError>(error, codeOffset, false);
}

std::exception_ptr BackendErrorExtension::MapAuthError(std::exception_ptr error) {
    // Passes true so the message is the code's name, which gives AuthRules texts such as
    // "auth/invalid-email" to match.
    return MapBackendError<platform::backend::AuthError>(error, ErrorCodeBand::AUTH, true);
}

std::exception_ptr BackendErrorExtension::MapDatabaseError(std::exception_ptr error) {
    return MapBackendError<platform::backend::FirestoreError>(error, ErrorCodeBand::DATABASE, false);
}

std::exception_ptr BackendErrorExtension::PlainError(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

std::exception_ptr BackendErrorExtension::CannotLogin() {
    // No backend call failed here, so there is no inner error to attach.
    return std::make_exception_ptr(ErrorObject(ErrorCodeBand::CANNOT_LOGIN_MESSAGE, nullptr, ErrorCodeBand::CANNOT_LOGIN));
}

std::string BackendErrorExtension::MessageOf(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null must be answered first.
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace foundation
