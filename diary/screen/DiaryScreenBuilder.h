#pragma once

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace diary {

class DiaryMoodPanelView;

// The diary screen over the home screen: the dim behind the steps, the mood step (date, robot,
// twelve moods), the reason and note step, the thank-you step's pulsing one-more-mood button,
// and the navigation graph's nodes of the mood entry, with the way in from "SOS/Close/Reset/Mood"
// and "Home/Mood/Show" and the way back to the home section.
class DiaryScreenBuilder {
public:
    static constexpr const char* CATEGORY = "Diary";
    static constexpr const char* BACKGROUND = "DiaryBackground";
    static constexpr const char* EMOTICON_PANEL = "DiaryEmoticonPanel";
    static constexpr const char* NOTE_PANEL = "DiaryNotePanel";
    static constexpr const char* SUBMIT_BUTTON = "Submit";
    static constexpr const char* NOTE_FIELD = "NoteField";
    static constexpr const char* MOOD_AGAIN_BUTTON = "MoodAgain";
    static constexpr const char* CLOSE_BUTTON = "Close";
    static constexpr const char* BACK_BUTTON = "Back";
    // Mood buttons are named "Mood" + the member name ("MoodHappy"); reason cells "Reason" + index.
    static constexpr const char* MOOD_BUTTON_PREFIX = "Mood";
    static constexpr const char* REASON_CELL_PREFIX = "Reason";

    static constexpr const char* EMOTICON_NODE = "DiaryMood/DiaryEmoticonPanel/Show";
    static constexpr const char* NOTE_NODE = "DiaryMood/DiaryNotePanel/Show";
    static constexpr const char* THANK_YOU_NODE = "DiaryMood/DiaryThankYouPanel/Show";
    static constexpr const char* CLOSE_NODE = "DiaryMood/Close/Exit";
    static constexpr const char* LEAVE_NODE = "DiaryMood/Close/Reset/Home";
    static constexpr const char* OPEN_NODE = "SOS/Close/Reset/Mood";
    static constexpr const char* HOME_MOOD_NODE = "Home/Mood/Show";

    // homeNode: the home section's node, where the closed flow returns. The diary is drawn over
    // what canvas already holds; the one-more-mood button sits at moreMoodY.
    static DiaryMoodPanelView& Build(platform::runtime::SceneObject& canvas, platform::graph::Graph& nodes,
                                     const char* homeNode, float moreMoodY);
};

} // namespace diary
