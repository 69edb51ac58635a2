#pragma once

#include "platform/backend/Value.h"

#include <optional>
#include <string>

namespace backend::functions {

// One call: the caller found from the verified session (never from the data) and the request map.
class FunctionRequest {
public:
    FunctionRequest(std::optional<std::string> callerUid, platform::backend::ValueMap data)
        : callerUid(std::move(callerUid)), data(std::move(data)) {}

    // FunctionsError UNAUTHENTICATED (16) when nobody is signed in.
    const std::string& CallerUid() const;
    // The text under key; FunctionsError INVALID_ARGUMENT (3) when absent or not text.
    const std::string& RequireString(const std::string& key) const;
    const platform::backend::ValueMap& Data() const { return data; }

    // The success map {"code": "200", "message": message, "data": result}.
    static platform::backend::Value Ok(platform::backend::Value result, const std::string& message = "success");

private:
    std::optional<std::string> callerUid;
    platform::backend::ValueMap data;
};

} // namespace backend::functions
