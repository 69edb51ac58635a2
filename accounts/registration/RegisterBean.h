#pragma once

#include "accounts/record/UserBean.h"
#include "foundation/dates/DateTime.h"
#include "foundation/robot/BotGender.h"

#include <string>

namespace accounts {

// The registration record the three registration steps fill, one per start of the login scene.
class RegisterBean {
public:
    std::string FirstName;
    std::string LastName;
    std::string NickName;
    // UserBean::MIN_DATE: no birthday given.
    foundation::DateTime BirthDay = UserBean::MIN_DATE;
    std::string PhoneNumber;
    std::string SchoolName;
    std::string Province;
    std::string Email;
    std::string Password;
    foundation::BotGender Gender = foundation::BotGender::Male;
};

} // namespace accounts
