#include "platform/backend/HttpsCallable.h"

#include "platform/backend/ClientContext.h"

namespace platform::backend {

HttpsCallable::HttpsCallable(std::shared_ptr<ClientContext> context, std::string region, std::string name)
    : context(std::move(context)), region(std::move(region)), name(std::move(name)) {}

Task<Value> HttpsCallable::Call(const ValueMap& data) const { return CallWith(Value(data)); }

Task<Value> HttpsCallable::Call() const { return CallWith(Value()); }

Task<Value> HttpsCallable::CallWith(Value data) const {
    context->EnsureRestored();
    return Task<Value>::Run(context->Pool(), [context = context, region = region, name = name, data = std::move(data),
                                              token = context->Token()] {
        return context->Connection().CallFunction(token, region, name, data);
    });
}

} // namespace platform::backend
