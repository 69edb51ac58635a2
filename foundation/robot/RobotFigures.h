#pragma once

#include "foundation/robot/BotGender.h"

#include <filesystem>
#include <memory>

namespace platform::skeleton {
struct FigureData;
}

namespace foundation {

// The two companion robots' skeletal figures, read once from assets/figures and shared by every
// screen that shows a robot. Main thread only.
class RobotFigures {
public:
    static constexpr const char* MALE_FILE = "robot_male.json";
    static constexpr const char* FEMALE_FILE = "robot_female.json";

    // nullptr (logged) when the file cannot be read; asked again on the next call.
    static std::shared_ptr<const platform::skeleton::FigureData> Of(BotGender gender);
    static std::filesystem::path FileOf(BotGender gender);
};

} // namespace foundation
