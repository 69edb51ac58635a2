#pragma once

#include "platform/backend/Timestamp.h"

namespace platform::backend {

enum class LastFetchStatus { Success, Failure, Pending };
// Invalid: no reason (also before the first fetch); Throttled: too many fetches; Error: any other.
enum class FetchFailureReason { Invalid, Throttled, Error };

// The state of the last remote-configuration fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    Timestamp fetchTime;          // of the last successful fetch
    Timestamp throttledEndTime;   // when lastFetchFailureReason is Throttled
};

} // namespace platform::backend
