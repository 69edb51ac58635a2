/*
 * Keeps one process-wide hook, created on the first call to Current.
 */
#include "foundation/startup/UserRecordHook.h"

namespace foundation {

UserRecordHook& UserRecordHook::Current() {
    static UserRecordHook hook;
    return hook;
}

} // namespace foundation
