/*
 * Erases a user's data and account in one transaction, using the caller's own uid, so a request
 * cannot name somebody else.
 */
#include "backend/functions/DeleteUserFunction.h"

#include "platform/backend/QuerySpec.h"

namespace backend::functions {

using platform::backend::FilterOperator;
using platform::backend::QueryFilter;
using platform::backend::QuerySpec;
using platform::backend::Value;

Value DeleteUserFunction::Run(const FunctionRequest& request) {
    const std::string uid = request.CallerUid();
    environment.store.RunTransaction([&](store::Transaction& transaction) {
        transaction.DeleteTree("users/" + uid);
        // These records live outside the "users/" tree, so the tree deletion misses them and they
        // are found by their uid field.
        QuerySpec own{"sos", {QueryFilter{"uid", FilterOperator::Equal, Value(uid)}}};
        for (const auto& record : transaction.Query(own)) transaction.DeleteTree(record.Path());
        environment.outbox.DeleteForUser(uid);
        environment.auth.DeleteAccount(uid);
    });
    return FunctionRequest::Ok(Value());
}

} // namespace backend::functions
