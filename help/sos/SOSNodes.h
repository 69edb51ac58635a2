#pragma once

namespace help {

// The navigation graph's nodes of the SOS section and the personal-data form.
struct SOSNodes {
    // The ways in from elsewhere: the section at its topics, and the personal-data form first.
    static constexpr const char* OPEN = "DiaryMood/Close/Reset/SOS";
    static constexpr const char* OPEN_FILL_DATA = "DiaryMood/Close/Reset/SOSFillDataPanel";

    static constexpr const char* SELECT_TOPIC = "SOS/SelectTopic/Show";
    static constexpr const char* SELECT_METHOD = "SOS/SelectMethod/Show";
    static constexpr const char* EMERGENCY_CALL = "SOS/EmergencyCall/Show";
    static constexpr const char* SELECT_METHOD_CALL = "SOS/SelectMethodCall/Show";
    static constexpr const char* SUBMIT_STORY = "SOS/SubmitStory/Show";
    static constexpr const char* SUBMIT_STORY_SUCCESS = "SOS/SubmitStorySuccess/Show";
    // Closes the section and returns to the home screen.
    static constexpr const char* CLOSE = "SOS/Close/Hide";

    static constexpr const char* FILL_DATA = "FillPanel/SOSFillDataPanel/Show";
    static constexpr const char* FILL_DATA_CLOSE = "FillPanel/Close/Close";
};

} // namespace help
