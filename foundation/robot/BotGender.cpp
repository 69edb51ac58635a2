/*
 * Turns a BotGender into its stored text and back, so both functions must keep using the same two
 * strings or saved values stop parsing.
 */
#include "foundation/robot/BotGender.h"

#include <stdexcept>

namespace foundation {

const char* BotGenderName(BotGender gender) {
    return gender == BotGender::Female ? "Female" : "Male";
}

BotGender ParseBotGender(const std::string& name) {
    if (name == "Male") {
        return BotGender::Male;
    }
    if (name == "Female") {
        return BotGender::Female;
    }
    throw std::invalid_argument("Requested value '" + name + "' was not found in BotGender");
}

} // namespace foundation
