#pragma once

#include "foundation/text/TextValidate.h"
#include "platform/backend/AccountRules.h"

#include <cstddef>

namespace foundation {

// The most each field of the account forms takes, in characters (code points, so a Thai letter
// and each of its marks count one), said once: the forms' input fields stop there and their
// checks refuse anything longer. Set a little above what a person would type.
struct FieldLimits {
    static constexpr std::size_t FIRST_NAME = 100;
    static constexpr std::size_t LAST_NAME = 100;
    static constexpr std::size_t NICK_NAME = 50;
    static constexpr std::size_t SCHOOL_NAME = 150;
    static constexpr std::size_t PROVINCE = 100;
    static constexpr std::size_t ADDRESS = 300;
    static constexpr std::size_t EMAIL = platform::backend::AccountRules::MAX_EMAIL_LENGTH;
    static constexpr std::size_t PHONE_NUMBER = TextValidate::PHONE_MAX_DIGITS;
    static constexpr std::size_t CITIZEN_ID = 13;
};

} // namespace foundation
