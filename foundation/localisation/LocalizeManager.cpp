/*
 * Looks up interface texts in the LocalizationPackage singleton and evens out their line breaks on
 * the way back. The manager keeps no state itself: changing the variant only passes that variant's
 * name to the package.
 */
#include "foundation/localisation/LocalizeManager.h"

#include "foundation/localisation/LocalizationPackage.h"
#include "platform/runtime/Log.h"

namespace foundation {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from == to) {
        return;
    }
    // The search resumes behind the inserted text, so a replacement that itself contains from is
    // not matched again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
} // namespace

const char* LocalizeLanguageStateName(LocalizeLanguageState state) {
    switch (state) {
    case LocalizeLanguageState::Male: return "Male";
    case LocalizeLanguageState::Female: return "Female";
    }
    // Reached only by a value outside the enumeration, which then counts as Male.
    return "Male";
}

std::string LocalizeManager::GetLocalize(const std::string& key) {
    std::string text = LocalizationPackage::Instance().GetTranslation(key);
    ReplaceAll(text, "\n", LINE_SEPARATOR);
    ReplaceAll(text, "\\n", LINE_SEPARATOR);
    return text;
}

void LocalizeManager::ChangeLocalizeLanguage(LocalizeLanguageState state) {
    const char* name = LocalizeLanguageStateName(state);
    platform::runtime::Log::Info(name);
    LocalizationPackage::Instance().SetCurrentLanguage(name);
}

} // namespace foundation
