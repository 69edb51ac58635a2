#pragma once

#include "foundation/dates/DateTime.h"

#include <optional>
#include <string>

namespace platform::prefs {
class Preferences;
}

namespace foundation {

// The device-preference conventions every subsystem follows, on the app's store
// (platform::prefs::Preferences::Default()). Main thread only.
class PreferencesExtension {
public:
    // True exactly when the stored integer (0 when absent) is 1.
    static bool GetBool(const std::string& key);
    // Stores 1 or 0 and saves the store at once.
    static void SetBool(const std::string& key, bool state);
    // The stored text, "" when absent.
    static std::string GetString(const std::string& key);
    // Stores the text and saves the store at once.
    static void SetString(const std::string& key, const std::string& value);

    // A date kept as text in the invariant form of DateTimeExtension::ToStorageText, written
    // without an explicit save (the store persists it in its own time). Reading accepts that form
    // and its relatives; an absent key or a text that cannot be read gives nullopt (and the
    // unreadable text is logged), never a failure.
    static std::optional<DateTime> GetDateTime(const std::string& key);
    static void SetDateTime(const std::string& key, DateTime value);

private:
    static platform::prefs::Preferences& Store();
};

} // namespace foundation
