/*
 * Maps booleans, strings and dates onto the integer and text entries of one default preference
 * store, which every method reaches through Store(). Dates pass through the storage text of
 * DateTimeExtension in both directions, so a change to that form must still read the values
 * already kept on devices.
 */
#include "foundation/database/PreferencesExtension.h"

#include "foundation/dates/DateTimeExtension.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"

namespace foundation {

bool PreferencesExtension::GetBool(const std::string& key) { return Store().GetInt(key, 0) == 1; }

void PreferencesExtension::SetBool(const std::string& key, bool state) {
    Store().SetInt(key, state ? 1 : 0);
    Store().Save();
}

std::string PreferencesExtension::GetString(const std::string& key) { return Store().GetString(key, ""); }

void PreferencesExtension::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
    Store().Save();
}

std::optional<DateTime> PreferencesExtension::GetDateTime(const std::string& key) {
    std::string text = Store().GetString(key, "");
    // An absent key and a stored empty text look the same here and return before the parse, so
    // neither logs the warning below.
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<DateTime> value = DateTimeExtension::ParseStorageText(text);
    if (!value) {
        platform::runtime::Log::Warning("Preference " + key + " holds an unreadable date \"" + text + "\"; read as absent");
    }
    return value;
}

void PreferencesExtension::SetDateTime(const std::string& key, DateTime value) {
    Store().SetString(key, DateTimeExtension::ToStorageText(value));
}

platform::prefs::Preferences& PreferencesExtension::Store() { return platform::prefs::Preferences::Default(); }

} // namespace foundation
