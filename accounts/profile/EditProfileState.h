#pragma once

#include "foundation/text/EnumName.h"

namespace accounts {

// The field of the user record being edited; close edits none. Member names are lower-first,
// as the edit buttons of the scene name them.
enum class EditProfileState {
    close = 0,
    firstName = 1,
    lastName = 2,
    nickName = 3,
    birthday = 4,
    email = 5,
    phoneNumber = 6,
    citizenID = 7,
    address = 8,
    schoolName = 9,
};

inline constexpr foundation::EnumName<EditProfileState, 10> EDIT_PROFILE_STATE_NAMES(
    {"close", "firstName", "lastName", "nickName", "birthday", "email", "phoneNumber", "citizenID", "address",
     "schoolName"});

} // namespace accounts
