#pragma once

#include "backend/functions/FunctionEnvironment.h"
#include "backend/functions/FunctionRequest.h"

namespace backend::functions {

// "v1_emailNotification" {"priority": "high" | "low", "reference": sos document id}: queues one
// notice to the counsellors per "sos" record (a repeat queues nothing more). Only the record's own
// user may ask; another user's or a missing record is 5 alike. The notice carries the record's id,
// topic and type, not the person's details. It only queues: data says "queued", never "sent".
class EmailNotificationFunction {
public:
    static constexpr const char* NAME = "v1_emailNotification";
    static constexpr const char* RECIPIENT = "counsellors";

    explicit EmailNotificationFunction(FunctionEnvironment& environment) : environment(environment) {}
    platform::backend::Value Run(const FunctionRequest& request);

private:
    FunctionEnvironment& environment;
};

} // namespace backend::functions
