#pragma once

#include "foundation/connection/ResponseResult.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/Functions.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <optional>
#include <string>

namespace foundation {

// The frame of every callable function: call by name with a string-keyed request (none for a
// function without parameters), then, on the completing worker:
//   cancelled  -> a plain error cancelMessage;
//   failed     -> the first functions error as ErrorObject(codeOffset + its gRPC code), logged as
//                 "<code name> : <message>"; without one, the task's own error;
//   succeeded  -> ResponseResult of the result map, and convertData(data) is the stream's value.
class CallableFunctionExtension {
public:
    template <class T>
    static platform::rx::Observable<T> Call(platform::backend::Functions& functions, const std::string& name,
                                            std::optional<platform::backend::ValueMap> request, int codeOffset,
                                            std::function<T(const platform::backend::Value& data)> convertData,
                                            std::string cancelMessage = ErrorCodeBand::CANCEL_MESSAGE);

    // The mapping alone, for a service that starts its call another way.
    template <class T>
    static T MapResult(const platform::backend::Task<platform::backend::Value>& done, int codeOffset,
                       const std::function<T(const platform::backend::Value& data)>& convertData,
                       const std::string& cancelMessage);
};

template <class T>
T CallableFunctionExtension::MapResult(const platform::backend::Task<platform::backend::Value>& done, int codeOffset,
                                       const std::function<T(const platform::backend::Value& data)>& convertData,
                                       const std::string& cancelMessage) {
    if (done.IsCanceled()) {
        std::rethrow_exception(BackendErrorExtension::PlainError(cancelMessage));
    }
    if (done.IsFaulted()) {
        std::rethrow_exception(BackendErrorExtension::MapFunctionError(done.Error(), codeOffset));
    }
    ResponseResult response(done.Result());
    return convertData(response.data);
}

template <class T>
platform::rx::Observable<T> CallableFunctionExtension::Call(
    platform::backend::Functions& functions, const std::string& name, std::optional<platform::backend::ValueMap> request,
    int codeOffset, std::function<T(const platform::backend::Value& data)> convertData, std::string cancelMessage) {
    platform::backend::HttpsCallable callable = functions.GetHttpsCallable(name);
    return TaskExtension::ToObservable<platform::backend::Value>(
        [callable, request = std::move(request)] { return request ? callable.Call(*request) : callable.Call(); },
        [codeOffset, convertData = std::move(convertData), cancelMessage = std::move(cancelMessage)](
            const platform::backend::Task<platform::backend::Value>& done) {
            return MapResult<T>(done, codeOffset, convertData, cancelMessage);
        });
}

} // namespace foundation
