#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace accounts {

class ProfilePanelView;

// The profile panel's content in the Theme: the description card with an edit button per field,
// and the edit part with the nine input fields (one shown at a time), submit and cancel. Buttons
// are registered under CATEGORY; the edit buttons are "Edit<field>" (e.g. "EditnickName").
class ProfilePanels {
public:
    static constexpr const char* CATEGORY = "Profile";
    static constexpr const char* SUBMIT_BUTTON = "ProfileSubmit";
    static constexpr const char* CANCEL_BUTTON = "ProfileEditCancel";
    static constexpr const char* CALENDAR_BUTTON = "ProfileBirthday";
    static constexpr const char* CALENDAR_CATEGORY = "ProfileCalendar";
    static constexpr const char* EDIT_NODE = "Profile/ProfileEdit/Show";
    static constexpr const char* PROFILE_NODE = "Profile/Profile/Show";

    // Builds into panel (the scene's profile panel object, which the graph shows and hides) and
    // puts the date picker, closed, as the last child of canvas. The caller runs Init() on the
    // view once the scene's providers are ready.
    static ProfilePanelView& Build(platform::runtime::SceneObject& panel, platform::runtime::SceneObject& canvas);
};

} // namespace accounts
