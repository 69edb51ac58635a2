#pragma once

#include "foundation/robot/BotGender.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Vector2.h"

#include <string>

namespace platform::runtime {
class SceneObject;
}

namespace foundation {

// The companion robot drawn from rounded shapes: antenna, a head with a screen face, a small
// body with arms. Male in blue tones, female in coral tones. Stands in wherever a screen shows
// the robot until the jointed figure replaces it here.
class RobotFigureBuilder {
public:
    using Color = platform::runtime::Color;
    using Vector2 = platform::runtime::Vector2;

    static constexpr Vector2 SIZE{440, 600};

    static constexpr Color MALE_BASE = {0x5B / 255.f, 0x7C / 255.f, 0xFA / 255.f, 1};
    static constexpr Color MALE_LIGHT = {0xB4 / 255.f, 0xC3 / 255.f, 0xFF / 255.f, 1};
    static constexpr Color MALE_DARK = {0x46 / 255.f, 0x61 / 255.f, 0xD6 / 255.f, 1};
    static constexpr Color FEMALE_BASE = {0xFF / 255.f, 0x8F / 255.f, 0xA3 / 255.f, 1};
    static constexpr Color FEMALE_LIGHT = {0xFF / 255.f, 0xCC / 255.f, 0xD6 / 255.f, 1};
    static constexpr Color FEMALE_DARK = {0xE8 / 255.f, 0x6A / 255.f, 0x84 / 255.f, 1};
    // The face screen and what glows on it.
    static constexpr Color SCREEN = {0x23 / 255.f, 0x26 / 255.f, 0x4A / 255.f, 1};
    static constexpr Color GLOW = {0xE9 / 255.f, 0xF6 / 255.f, 0xFF / 255.f, 1};

    // The figure as the last child of parent, SIZE large, its centre at anchoredPosition from
    // the parent's centre. Nothing of it takes taps.
    static platform::runtime::SceneObject& Build(platform::runtime::SceneObject& parent, const std::string& name,
                                                 foundation::BotGender gender, Vector2 anchoredPosition = {});
};

} // namespace foundation
