/*
 * Dials the two help lines and opens the two messenger pages, taking numbers and addresses from
 * the remote configuration. Numbers have a built-in fallback, so there is always one to dial; a
 * messenger page has none, and its failure ends in a dialog that offers the mental-health line.
 */
#include "help/call/ContactManager.h"

#include "foundation/connection/RemoteConfigService.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/localisation/LocalizeManager.h"
#include "help/sos/SOSText.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cctype>

namespace help {

using foundation::LocalizeManager;
using platform::runtime::Log;

void ContactManager::CallAbuseHelp() { Dial(AbuseHelpPhone()); }

void ContactManager::CallMentalHealth() { Dial(MentalHealthPhone()); }

void ContactManager::CallFacebookContactLinkOut1() { OpenMessenger(MENTAL_HEALTH_MESSENGER_KEY); }

void ContactManager::CallFacebokContactLinkOut2() { OpenMessenger(COUNSELLING_MESSENGER_KEY); }

std::string ContactManager::AbuseHelpPhone() { return ConfiguredPhone(ABUSE_HELP_PHONE_KEY, ABUSE_HELP_PHONE); }

std::string ContactManager::MentalHealthPhone() { return ConfiguredPhone(MENTAL_HEALTH_PHONE_KEY, MENTAL_HEALTH_PHONE); }

bool ContactManager::IsPhoneNumber(std::string_view text) {
    // Accepts 3 to 10 digits and nothing else: "123" passes, while "12", "+123" and "12-34" do
    // not. The unsigned char matters because isdigit is undefined for negative values.
    return text.size() >= 3 && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string ContactManager::ConfiguredPhone(const char* key, const char* fallback) {
    std::string configured = foundation::RemoteConfigService().GetString(key);
    if (IsPhoneNumber(configured)) {
        return configured;
    }
    // An empty value counts as not configured and falls back silently; only a filled but unusable
    // one is logged.
    if (!configured.empty()) {
        Log::Warning(std::string("ContactManager: ") + key + " is not a telephone number; the public line is used");
    }
    return fallback;
}

void ContactManager::Dial(const std::string& number) {
    // A refusal is only logged, since the dialog below appears in either case.
    if (!Instance().GetRuntime().App().OpenURL("tel:" + number)) {
        Log::Error("ContactManager: the telephone link for " + number + " was refused");
    }
    // Nothing may answer a telephone link (a desktop has no dialler): say how to call by hand.
    foundation::AlertDialog::ShowConfirmPopup(SOSText::With("sos_how_to_call_title", "{number}", number),
                                              SOSText::With("sos_how_to_call_text", "{number}", number), {},
                                              LocalizeManager::GetLocalize("sos_how_to_call_button"));
}

void ContactManager::OpenMessenger(const char* key) {
    const std::string url = foundation::RemoteConfigService().GetString(key);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An empty or otherwise addressed value fails it and is never passed to OpenURL.
    const bool web = url.rfind("https://", 0) == 0;
    if (web && Instance().GetRuntime().App().OpenURL(url)) {
        return;
    }
    // Reached both when the address is unusable and when opening it was refused.
    Log::Error(std::string("ContactManager: the messenger page ") + key + " could not be opened");
    foundation::AlertDialog::ShowConfirmPopup(LocalizeManager::GetLocalize("sos_messenger_unavailable_title"),
                                              SOSText::With("sos_messenger_unavailable_text", "{number}",
                                                            MentalHealthPhone()),
                                              {}, LocalizeManager::GetLocalize("sos_how_to_call_button"));
}

} // namespace help
