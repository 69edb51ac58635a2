/*
 * Handles a request for a password reset link by making a token and queueing a mail that carries
 * it. The address is normalised first, and that form is used for the lookup, the token and the
 * recipient alike.
 */
#include "backend/functions/ResetPasswordFunction.h"

#include "platform/backend/AccountRules.h"
#include "platform/backend/FunctionsError.h"

namespace backend::functions {

using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::Value;

Value ResetPasswordFunction::Run(const FunctionRequest& request) {
    const std::string& email = request.RequireString("useremail");
    auto address = platform::backend::AccountRules::NormaliseEmail(email);
    // Thrown before any account is looked up, so the refusal depends on the text alone.
    if (!address) throw FunctionsError(GrpcStatus::INVALID_ARGUMENT, "auth/invalid-email");
    // Token and mail belong to one transaction. The early returns only leave the lambda, so an
    // unknown address still reaches the common answer below.
    environment.store.GetDatabase().Transaction([&] {
        auto user = environment.auth.FindUserByEmail(*address);
        if (!user) return;
        auto token = environment.auth.CreatePasswordResetToken(*address);
        if (!token) return;
        Outbox::Entry mail;
        mail.createdMicros = environment.clock().Micros();
        mail.kind = "password-reset";
        mail.recipient = *address;
        mail.subject = "ตั้งรหัสผ่านใหม่";
        mail.body = "กดลิงก์นี้เพื่อตั้งรหัสผ่านใหม่ ใช้ได้ครั้งเดียวภายใน 1 ชั่วโมง\n" + std::string(LINK_PREFIX) + *token;
        mail.uid = user->uid;
        environment.outbox.Queue(mail);
    });
    return FunctionRequest::Ok(Value(), "If an account exists for this address, a reset link is on its way.");
}

} // namespace backend::functions
