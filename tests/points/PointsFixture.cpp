#include "PointsFixture.h"

#include "foundation/ErrorObject.h"

int ErrorCodeOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const foundation::ErrorObject& object) {
        return object.ErrorCode();
    } catch (...) {
        return 9999;
    }
}

std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "";
    }
}
