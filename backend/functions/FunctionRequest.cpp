/*
 * Implements the request side of a callable function and the envelope of its answer. CallerUid and
 * RequireString either return a reference into the request or throw FunctionsError, so functions
 * use them first and need no checks afterwards. The references live only as long as the request.
 */
#include "backend/functions/FunctionRequest.h"

#include "platform/backend/FunctionsError.h"

namespace backend::functions {

using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::Value;
using platform::backend::ValueMap;

const std::string& FunctionRequest::CallerUid() const {
    // An empty uid counts as signed out, so it never ends up in a document path.
    if (!callerUid || callerUid->empty()) {
        throw FunctionsError(GrpcStatus::UNAUTHENTICATED, "The function must be called while authenticated.");
    }
    return *callerUid;
}

const std::string& FunctionRequest::RequireString(const std::string& key) const {
    auto it = data.find(key);
    if (it == data.end() || !it->second.IsString()) {
        throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"" + key + "\" must be given as text.");
    }
    return it->second.AsString();
}

Value FunctionRequest::Ok(Value result, const std::string& message) {
    return Value(ValueMap{{"code", Value("200")}, {"message", Value(message)}, {"data", std::move(result)}});
}

} // namespace backend::functions
