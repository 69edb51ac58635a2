#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace home {

class HomePod;

// Until the home panel and the navigation bars are built: a card at the foot of the home screen
// that greets the user by nickname and leads to the mood entry, the profile, the settings, the
// rewards and the point history; and the top bar's SOS button in the corner above it. Nothing of
// the home screen's own views depends on it.
class StandInHomeCard {
public:
    static constexpr const char* CATEGORY = "Home";
    static constexpr const char* HOME_CARD = "HomeCard";
    static constexpr const char* MOOD_BUTTON = "MoodButton";
    static constexpr const char* QUIZ_BUTTON = "QuizButton";
    static constexpr const char* SOS_BUTTON = "SOSButton";
    static constexpr float HEIGHT = 514;
    // Above the bottom bar; the corner buttons under the top bar.
    static constexpr float BOTTOM = -960 + 190 + 24;
    static constexpr float CORNER_Y = 960 - 24 - 120 - 16 - 48;

    static void Build(platform::runtime::SceneObject& canvas);
    // The home panel's duty at start-up: an account that reached home signs in by itself next time.
    static void InitInPlaceOfHomePanel(HomePod& homePod);
};

} // namespace home
