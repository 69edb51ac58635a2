#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace help {

class SOSContactPanelView;
class SOSSubmitContactLaterPanelView;

// The choice of a help method for the chosen topic: a call to the mental-health line, the two
// messenger contacts, and the contact-me-later form, whose card is the form's choice picture.
class SOSMethodScreen {
public:
    static constexpr const char* SCREEN = "SOSSelectMethodPanel";
    static constexpr const char* BACK_BUTTON = "MethodBack";
    static constexpr const char* CLOSE_BUTTON = "MethodClose";
    static constexpr const char* CALL_BUTTON = "CallMentalHealthButton";
    static constexpr const char* BLUE_BUTTON = "FacebookBlueLinkoutButton";
    static constexpr const char* ORANGE_BUTTON = "FacebookOrangeLinkoutButton";
    static constexpr const char* SUBMIT_STORY_BUTTON = "SubmitStoryButton";

    struct Parts {
        SOSContactPanelView& contactPanel;
        // The contact-me-later card's picture, for the form view to show its state on.
        platform::runtime::SceneObject& submitStoryCard;
    };

    static Parts Build(platform::runtime::SceneObject& parent);
};

} // namespace help
