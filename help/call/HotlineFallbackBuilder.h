#pragma once

#include <string>

namespace platform::runtime {
class SceneObject;
}

namespace help {

class HotlineFallbackView;

// The hotline card: a line of why, the two hotline buttons in the SOS colour, and a row for the
// retry (and, with withClose, a button that puts the card away). Its buttons are named name +
// "AbuseHelp", "MentalHealth", "Retry" and "Close" in the SOS category.
class HotlineFallbackBuilder {
public:
    static constexpr float MESSAGE_HEIGHT = 160;

    // The card's height for a width.
    static float Height();
    // The card at (x, y) from parent's top-left corner, width wide, shown. dimmed: the card over
    // a dim that covers parent and takes its taps (the view is then on the dim).
    static HotlineFallbackView& Build(platform::runtime::SceneObject& parent, const std::string& name, float width, float x,
                                      float y, bool withClose, bool dimmed = false);
};

} // namespace help
