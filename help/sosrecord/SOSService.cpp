/*
 * Writes a request's record and calls the function for its notice, turning each backend task into
 * a stream. SendSOS and SendSosEmailLog start their task at once, map its outcome in a
 * continuation and hand the mapped task to Outcome, which passes the value or the error to whoever
 * subscribes. SendSOS gives the record's id, which SOSRepository passes on as the notice's
 * reference.
 */
#include "help/sosrecord/SOSService.h"

#include "foundation/connection/CallableFunctionExtension.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/Auth.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Functions.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"

namespace help {

using foundation::BackendErrorExtension;
using foundation::ErrorCodeBand;
using platform::backend::DocumentReference;
using platform::backend::Task;
using platform::backend::Value;
namespace rx = platform::rx;

SOSService::SOSService()
    : SOSService(foundation::FirebaseManager::Instance().Auth(), foundation::FirebaseManager::Instance().Documents(),
                 foundation::FirebaseManager::Instance().Functions()) {}

SOSService::SOSService(platform::backend::Auth& auth, platform::backend::Documents& documents,
                       platform::backend::Functions& functions)
    : auth(auth), documents(documents), functions(functions) {}

// Throws at the call itself when nobody is signed in, so there is no task to wait for; SendSOS
// catches that. The account's uid goes into the document.
Task<DocumentReference> SOSService::SendSOSData(const SOSBean& sosBean) {
    auto account = auth.CurrentUser();
    if (!account) {
        std::rethrow_exception(BackendErrorExtension::CannotLogin());
    }
    return documents.Collection(COLLECTION).AddAsync(sosBean.ToMap(account->uid));
}

template <class T> rx::Observable<T> SOSService::Outcome(const Task<T>& task) {
    // The task is held by copy, so the stream can be subscribed after this call has returned.
    return rx::FromAsync<T>([task](rx::AsyncValueFn<T> onValue, rx::AsyncErrorFn onError) {
        task.ContinueWith([onValue, onError](const Task<T>& done) {
            if (done.IsCompletedSuccessfully()) {
                onValue(done.Result());
            } else {
                onError(done.Error());
            }
        });
    });
}

rx::Observable<std::string> SOSService::SendSOS(const SOSBean& sosBean) {
    Task<DocumentReference> add;
    try {
        // A throw here comes before any task exists, so the handler logs it and returns it as a
        // failed stream, which callers handle like a failed add.
        add = SendSOSData(sosBean);
    } catch (...) {
        platform::runtime::Log::Error("SOS: the request was not stored: " +
                                      BackendErrorExtension::MessageOf(std::current_exception()));
        return rx::Throw<std::string>(std::current_exception());
    }
    // Mapped (and a fault logged) as the add completes, whether or not anybody subscribes.
    Task<std::string> added = add.ContinueWith([](const Task<DocumentReference>& done) {
        // Cancelled and faulted adds leave by a throw, which makes added fail, so Result is read
        // only for a completed one.
        if (done.IsCanceled()) {
            platform::runtime::Log::Error("SOS: storing the request was cancelled");
            std::rethrow_exception(BackendErrorExtension::PlainError(ErrorCodeBand::CANCEL_MESSAGE));
        }
        if (done.IsFaulted()) {
            std::rethrow_exception(BackendErrorExtension::MapDatabaseError(done.Error()));
        }
        return done.Result().Id();
    });
    return Outcome(added);
}

Task<Value> SOSService::CallSubmitSosEmail(Priority priority, const std::string& reference) {
    // The priority travels by its name from PRIORITY_NAMES and not as a number.
    return functions.GetHttpsCallable(EMAIL_FUNCTION)
        .Call({{"priority", Value(std::string(PRIORITY_NAMES.Of(priority)))}, {"reference", Value(reference)}});
}

rx::Observable<rx::Unit> SOSService::SendSosEmailLog(Priority priority, const std::string& reference) {
    Task<rx::Unit> sent = CallSubmitSosEmail(priority, reference).ContinueWith([](const Task<Value>& done) {
        return foundation::CallableFunctionExtension::MapResult<rx::Unit>(
            done, ErrorCodeBand::NOTIFICATION_FUNCTION, [](const Value&) { return rx::Unit{}; },
            ErrorCodeBand::CANCEL_MESSAGE);
    });
    return Outcome(sent);
}

} // namespace help
