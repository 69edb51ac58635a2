/*
 * Checks that an SOS record belongs to the caller and puts a notice about it in the outbox. The
 * record is read and the notice queued in the same transaction, so the ownership check and the
 * texts match the record the notice refers to.
 */
#include "backend/functions/EmailNotificationFunction.h"

#include "platform/backend/FunctionsError.h"
#include "platform/backend/ResourcePath.h"

#include <algorithm>

namespace backend::functions {

using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::Value;

Value EmailNotificationFunction::Run(const FunctionRequest& request) {
    const std::string& uid = request.CallerUid();
    const std::string& priority = request.RequireString("priority");
    const std::string& reference = request.RequireString("reference");
    if (priority != "high" && priority != "low") throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"priority\" must be high or low.");
    // The id is joined to "sos/" below, so it must be a single segment and cannot lead to a deeper
    // path.
    if (!platform::backend::ResourcePath::IsValidSegment(reference)) {
        throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "\"reference\" is not an SOS record id.");
    }
    bool queued = environment.store.RunTransaction([&](store::Transaction& transaction) {
        auto record = transaction.Get("sos/" + reference);
        auto owner = record.Get("uid");
        if (!record.Exists() || !owner.IsString() || owner.AsString() != uid) {
            throw FunctionsError(GrpcStatus::NOT_FOUND, "No such SOS record.");
        }
        // One line each: a stored value's line breaks or controls cannot add lines to the notice.
        auto text = [&record](const char* field) {
            // A missing or non-text field becomes an empty string, and its label still appears in
            // the notice.
            std::string value = record.Get(field).IsString() ? record.Get(field).AsString() : std::string();
            // The cast matters where char is signed: bytes of Thai UTF-8 text are 0x80 and above,
            // would compare as negative and be blanked.
            std::replace_if(
                value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
            return value;
        };
        Outbox::Entry notice;
        notice.createdMicros = environment.clock().Micros();
        notice.kind = "sos-notification";
        notice.recipient = RECIPIENT;
        notice.subject = (priority == "high" ? "[ด่วน] " : "") + std::string("มีคำขอความช่วยเหลือใหม่");
        notice.body = "รหัสคำขอ: " + reference + "\nหัวข้อ: " + text("topic") + "\nช่องทาง: " + text("type") +
                      "\nความเร่งด่วน: " + priority;
        notice.uid = uid;
        // The key leaves out the priority, so asking again with "high" after "low" counts as a
        // repeat.
        return environment.outbox.Queue(notice, "sos:" + reference);
    });
    return FunctionRequest::Ok(Value(), queued ? "queued" : "already queued");
}

} // namespace backend::functions
