#pragma once

#include "backend/auth/AuthService.h"
#include "backend/functions/LocalCalendar.h"
#include "backend/functions/Outbox.h"
#include "backend/store/DocumentStore.h"
#include "platform/backend/Timestamp.h"

#include <functional>

namespace backend::functions {

// What every callable function works with. The store is used without access rules: the
// functions check what they allow themselves.
struct FunctionEnvironment {
    store::DocumentStore& store;
    auth::AuthService& auth;
    Outbox& outbox;
    LocalCalendar calendar;
    std::function<platform::backend::Timestamp()> clock;
};

} // namespace backend::functions
