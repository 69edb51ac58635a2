#pragma once

namespace foundation {

// The text variants of the localisation tables; the member name is the variant's name.
enum class LocalizeLanguageState { Male = 0, Female = 1 };

const char* LocalizeLanguageStateName(LocalizeLanguageState state);

} // namespace foundation
