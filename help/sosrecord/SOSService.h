#pragma once

#include "help/sosrecord/Priority.h"
#include "help/sosrecord/SOSBean.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/Task.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <string>

namespace platform::backend {
class Auth;
class Documents;
class Functions;
}

namespace help {

// The only writer of "sos": adds a request's document and asks "v1_emailNotification" for its
// notice. Both start when called, not when their stream is subscribed, and their completions
// map the outcome on the worker that completes them: a cancelled call fails with "Cancel", a
// failed add with ErrorObject 2000 + the database code, a failed notice with 3200 + the function
// code (both logged as "<code name> : <message>" whether anybody listens or not).
class SOSService {
public:
    static constexpr const char* COLLECTION = "sos";
    static constexpr const char* EMAIL_FUNCTION = "v1_emailNotification";

    // The default backend's clients, the functions of the app's region.
    SOSService();
    SOSService(platform::backend::Auth& auth, platform::backend::Documents& documents,
               platform::backend::Functions& functions);

    // Fails with "Cannot Login" when nobody is signed in.
    platform::backend::Task<platform::backend::DocumentReference> SendSOSData(const SOSBean& sosBean);
    // The new document's id.
    platform::rx::Observable<std::string> SendSOS(const SOSBean& sosBean);
    platform::backend::Task<platform::backend::Value> CallSubmitSosEmail(Priority priority, const std::string& reference);
    // The function's result is not read.
    platform::rx::Observable<platform::rx::Unit> SendSosEmailLog(Priority priority, const std::string& reference);

private:
    // A task's outcome as a stream, however late it is subscribed.
    template <class T> static platform::rx::Observable<T> Outcome(const platform::backend::Task<T>& task);

    platform::backend::Auth& auth;
    platform::backend::Documents& documents;
    platform::backend::Functions& functions;
};

} // namespace help
