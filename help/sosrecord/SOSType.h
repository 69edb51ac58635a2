#pragma once

#include "foundation/text/EnumName.h"

namespace help {

// The kind of a request for help, stored by member name: a hotline call, the contact-me-later
// form, and the two messenger contacts.
enum class SOSType {
    EmergencyCall = 0,
    LeaveMessage = 1,
    LoveCare = 2,
    Psychologist = 3,
};

inline constexpr foundation::EnumName<SOSType, 4> SOS_TYPE_NAMES({"EmergencyCall", "LeaveMessage", "LoveCare",
                                                                  "Psychologist"});

} // namespace help
