#pragma once

#include <functional>

namespace accounts {
class UserBean;
}

namespace help {

// The way into SOS from anywhere (the top bar, the robot, the home screen's button until the bar
// exists): the held user record decides whether the personal-data form comes first.
class FillDataGate {
public:
    // The header every caller gives the form.
    static constexpr const char* HEADER = "SOS";

    // A telephone number other than "" and "-", and a citizen ID that passes its check digit
    // (so "-", the mark of an ID not given, does not).
    static bool IsDataFilled(const accounts::UserBean* user);
    // Reads the held record (from the backend when none is held) behind the busy overlay, then
    // opens the SOS section, or the personal-data form with afterSubmit stored as what follows a
    // successful submit (none: the section). A failed read opens the form, which has the hotlines.
    static void OpenSOS(std::function<void()> afterSubmit = {});
    // The form headed HEADER, afterSubmit stored when given.
    static void OpenFillData(std::function<void()> afterSubmit = {});
};

} // namespace help
