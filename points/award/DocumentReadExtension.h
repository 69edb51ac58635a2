#pragma once

#include "foundation/connection/TaskExtension.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/Task.h"
#include "platform/rx/Observable.h"

#include <functional>

namespace points {

// The outcome frame shared by the rules, timing and counters reads, on the completing worker:
// cancelled -> plain error "Cancel"; failed -> the first document-store error logged and raised
// as ErrorObject(2000 + its code), any other error as it is; else map(result).
class DocumentReadExtension {
public:
    template <class T, class Mapping> static auto Read(std::function<platform::backend::Task<T>()> start, Mapping map) {
        return foundation::TaskExtension::ToObservable<T>(std::move(start), [map](const platform::backend::Task<T>& done) {
            if (done.IsCanceled()) {
                std::rethrow_exception(foundation::BackendErrorExtension::PlainError(foundation::ErrorCodeBand::CANCEL_MESSAGE));
            }
            if (done.IsFaulted()) {
                std::rethrow_exception(foundation::BackendErrorExtension::MapDatabaseError(done.Error()));
            }
            return map(done.Result());
        });
    }
};

} // namespace points
