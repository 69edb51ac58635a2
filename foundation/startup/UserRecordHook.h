#pragma once

#include "platform/rx/Observable.h"

#include <functional>

namespace foundation {

// What start-up and the loading screen need of the signed-in user's record. The record lives in
// the accounts layer, above this one, which fills these in once at start-up.
struct UserRecordHook {
    // Starts reading the signed-in user's record (the first thing start-up does).
    std::function<void()> fetch;
    // The record's robot, read once: true for the girl. Fails as the record's read fails.
    std::function<platform::rx::Observable<bool>()> readIsFemaleRobot;

    static UserRecordHook& Current();
};

} // namespace foundation
