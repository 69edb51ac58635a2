/*
 * Turns a captured exception into the app's error code by rethrowing it and catching by type.
 */
#include "PointsFixture.h"

#include "foundation/errors/ErrorObject.h"

int ErrorCodeOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const foundation::ErrorObject& object) {
        return object.ErrorCode();
    } catch (...) {
        return 9999;
    }
}
