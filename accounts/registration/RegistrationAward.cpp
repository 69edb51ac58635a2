/*
 * Keeps the one RegistrationAward that all callers of Current share.
 */
#include "accounts/registration/RegistrationAward.h"

namespace accounts {

RegistrationAward& RegistrationAward::Current() {
    // Built on the first call with both functions empty; calling an empty std::function throws
    // std::bad_function_call.
    static RegistrationAward award;
    return award;
}

} // namespace accounts
