#pragma once

#include "platform/rx/Observable.h"

#include <cstdint>
#include <functional>

namespace accounts {

// The points a new account earns at the end of registration. The points layer sits above the
// accounts and fills these in once at start-up.
struct RegistrationAward {
    // Asks the backend for the registration award; delivers the points credited.
    std::function<platform::rx::Observable<int32_t>()> claim;
    // Shows the received-points popup for that many points.
    std::function<void(int32_t points)> show;

    static RegistrationAward& Current();
};

} // namespace accounts
