#pragma once

#include "platform/backend/Task.h"
#include "platform/backend/Value.h"

#include <memory>
#include <string>

namespace platform::backend {

class ClientContext;

// One callable function in one region. Call completes with the function's result (a map);
// failures are FunctionsError (gRPC status 1..16 and the function's message); a cancelled call
// ends the task as cancelled.
class HttpsCallable {
public:
    HttpsCallable(std::shared_ptr<ClientContext> context, std::string region, std::string name);

    Task<Value> Call(const ValueMap& data) const;
    Task<Value> Call() const;   // no request
    const std::string& Name() const { return name; }
    const std::string& Region() const { return region; }

private:
    Task<Value> CallWith(Value data) const;

    std::shared_ptr<ClientContext> context;
    std::string region;
    std::string name;
};

} // namespace platform::backend
