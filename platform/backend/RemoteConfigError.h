#pragma once

#include "platform/backend/BackendError.h"
#include "platform/backend/Timestamp.h"

namespace platform::backend {

// A failed remote-configuration fetch: 1 "Error" (server or storage failure) or 2 "Throttled"
// (too many fetches; ThrottledEndTime says when the next may be made).
class RemoteConfigError : public BackendError {
public:
    static constexpr int ERROR = 1;
    static constexpr int THROTTLED = 2;

    RemoteConfigError(int code, const std::string& message, Timestamp throttledEndTime = {});

    Timestamp ThrottledEndTime() const { return throttledEndTime; }

private:
    Timestamp throttledEndTime;
};

} // namespace platform::backend
