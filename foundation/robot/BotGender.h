#pragma once

#include <string>

namespace foundation {

// The robot the user chose at sign-up; it also picks the text variant ("Male" or "Female").
// Stored in the user document by member name.
enum class BotGender { Male = 0, Female = 1 };

const char* BotGenderName(BotGender gender);
// Case-sensitive: anything but "Male" or "Female" throws std::invalid_argument.
BotGender ParseBotGender(const std::string& name);

} // namespace foundation
