#pragma once

#include "accounts/registration/RegisterBean.h"

#include <string>

namespace accounts::testing {

// The registration form as a valid new user fills it in.
inline RegisterBean NewRegistration(const std::string& email, const std::string& password) {
    RegisterBean bean;
    bean.FirstName = "Ploy";
    bean.LastName = "Sukjai";
    bean.NickName = "Ploy";
    bean.PhoneNumber = "0812345678";
    bean.SchoolName = "Triam Udom";
    bean.Province = "Bangkok";
    bean.Email = email;
    bean.Password = password;
    bean.Gender = foundation::BotGender::Female;
    return bean;
}

} // namespace accounts::testing
