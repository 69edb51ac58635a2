#include "backend/functions/EmailNotificationFunction.h"

#include "platform/backend/FunctionsError.h"
#include "platform/backend/ResourcePath.h"

namespace backend::functions {

using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::Value;

Value EmailNotificationFunction::Run(const FunctionRequest& request) {
    const std::string& uid = request.CallerUid();
    const std::string& priority = request.RequireString("priority");
    const std::string& reference = request.RequireString("reference");
    if (priority != "high" && priority != "low") throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"priority\" must be high or low.");
    if (!platform::backend::ResourcePath::IsValidSegment(reference)) {
        throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"reference\" is not an SOS record id.");
    }
    bool queued = environment.store.RunTransaction([&](store::Transaction& transaction) {
        auto record = transaction.Get("sos/" + reference);
        auto owner = record.Get("uid");
        if (!record.Exists() || !owner.IsString() || owner.AsString() != uid) {
            throw FunctionsError(GrpcStatus::NOT_FOUND, "No such SOS record.");
        }
        auto text = [&record](const char* field) {
            return record.Get(field).IsString() ? record.Get(field).AsString() : std::string();
        };
        Outbox::Entry notice;
        notice.createdMicros = environment.clock().Micros();
        notice.kind = "sos-notification";
        notice.recipient = RECIPIENT;
        notice.subject = (priority == "high" ? "[ด่วน] " : "") + std::string("มีคำขอความช่วยเหลือใหม่");
        notice.body = "รหัสคำขอ: " + reference + "\nหัวข้อ: " + text("topic") + "\nช่องทาง: " + text("type") +
                      "\nความเร่งด่วน: " + priority;
        notice.uid = uid;
        return environment.outbox.Queue(notice, "sos:" + reference);
    });
    return FunctionRequest::Ok(Value(), queued ? "queued" : "already queued");
}

} // namespace backend::functions
