#pragma once

#include "platform/backend/HttpsCallable.h"

#include <memory>
#include <string>

namespace platform::backend {

class ClientContext;

// Callable functions of one region (the app uses "asia-east2").
class Functions {
public:
    Functions(std::shared_ptr<ClientContext> context, std::string region)
        : context(std::move(context)), region(std::move(region)) {}

    HttpsCallable GetHttpsCallable(const std::string& name) const { return HttpsCallable(context, region, name); }
    const std::string& Region() const { return region; }

private:
    std::shared_ptr<ClientContext> context;
    std::string region;
};

} // namespace platform::backend
