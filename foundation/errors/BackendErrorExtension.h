#pragma once

#include "foundation/errors/ErrorObject.h"

#include <exception>
#include <string>

namespace foundation {

// Turns the backend client's failures into the app's code bands. Each mapping looks at the error
// and then at the errors nested in it (std::nested_exception), in that order, and uses the first
// of its kind; when there is none the error is handed back unchanged (a plain error, 9999 at the
// sink). Every mapped fault is logged at error level as "<code name> : <message>".
class BackendErrorExtension {
public:
    // The first error of type E in the chain, or null.
    template <class E> static const E* FindFirst(std::exception_ptr error, std::exception_ptr* holder = nullptr);

    // A callable function's error: ErrorObject(message, the function error, offset + its code).
    static std::exception_ptr MapFunctionError(std::exception_ptr error, int codeOffset);
    // A sign-in error: ErrorObject(the code's name, the sign-in error, 1000 + its code).
    static std::exception_ptr MapAuthError(std::exception_ptr error);
    // A document-database error: ErrorObject(message, the database error, 2000 + its code).
    static std::exception_ptr MapDatabaseError(std::exception_ptr error);

    // A plain error with the given message (a cancelled call: "Cancel").
    static std::exception_ptr PlainError(const std::string& message);
    // 2000 "Cannot Login": nobody is signed in.
    static std::exception_ptr CannotLogin();

    // The message of any error: what() of a std::exception, else a short text.
    static std::string MessageOf(std::exception_ptr error);
};

template <class E> const E* BackendErrorExtension::FindFirst(std::exception_ptr error, std::exception_ptr* holder) {
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const E& found) {
            if (holder) {
                *holder = error;
            }
            return &found;
        } catch (const std::nested_exception& nested) {
            error = nested.nested_ptr();
        } catch (...) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace foundation
