#pragma once

#include "foundation/localisation/LocalizeLanguageState.h"
#include "foundation/providers/PersistentSingleton.h"

#include <string>

namespace foundation {

// Every fixed text of the interface, in the current variant ("Male" or "Female", picked from the
// user's robot). Both operations are class-wide; the state lives in the LocalizationPackage.
class LocalizeManager : public PersistentSingleton<LocalizeManager> {
public:
    // The platform's line separator.
    static constexpr const char* LINE_SEPARATOR = "\n";

    // The text of key; real line breaks and the two characters backslash-n both become line
    // separators. A missing key is logged once and gives the key itself.
    static std::string GetLocalize(const std::string& key);
    static void ChangeLocalizeLanguage(LocalizeLanguageState state);
};

// Shorthand for the screens' builders, which look up dozens of texts.
inline std::string L(const std::string& key) { return LocalizeManager::GetLocalize(key); }

} // namespace foundation
