#pragma once

#include "foundation/providers/SceneSingleton.h"

#include <string>
#include <string_view>

namespace help {

// The four outside contacts. Each operation hands its link to the runtime's URL opener (never a
// shell) and returns at once; the app does not learn whether a dialler or messenger answered,
// so after a call the person is also told how to dial the line by hand. The numbers and pages
// are remote-configuration values; a missing or malformed number falls back to the public line's
// own, so a hotline is always reachable.
class ContactManager : public foundation::SceneSingleton<ContactManager> {
public:
    static constexpr const char* ABUSE_HELP_PHONE_KEY = "sos_abuse_help_phone";
    static constexpr const char* MENTAL_HEALTH_PHONE_KEY = "sos_mental_health_phone";
    static constexpr const char* MENTAL_HEALTH_MESSENGER_KEY = "sos_mental_health_messenger_url";
    static constexpr const char* COUNSELLING_MESSENGER_KEY = "sos_counselling_messenger_url";
    // The social-help centre (abuse, violence, people in danger) and the mental-health hotline,
    // both free and open day and night.
    static constexpr const char* ABUSE_HELP_PHONE = "1300";
    static constexpr const char* MENTAL_HEALTH_PHONE = "1323";

    static void CallAbuseHelp();
    static void CallMentalHealth();
    static void CallFacebookContactLinkOut1();
    static void CallFacebokContactLinkOut2();

    static std::string AbuseHelpPhone();
    static std::string MentalHealthPhone();
    // Digits only, 3 to 10 of them (short codes and full numbers alike).
    static bool IsPhoneNumber(std::string_view text);

private:
    static std::string ConfiguredPhone(const char* key, const char* fallback);
    static void Dial(const std::string& number);
    static void OpenMessenger(const char* key);
};

} // namespace help
