#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/IScheduler.h"

#include <functional>

namespace platform::rx {

// Runs a step once per frame on the main thread, through the installed scheduler (a
// std::logic_error when there is none). begin runs once on the main thread when the step is
// registered (at once when called there, else on the next dispatcher drain) and returns the
// step; the step returns false when it is done. Disposing stops it from any thread.
Disposable RunEveryFrame(std::function<std::function<bool()>(IScheduler&)> begin);

} // namespace platform::rx
