#pragma once

#include <cstdint>

namespace platform::runtime {
class SceneObject;
}

namespace accounts {

class SettingsPanelView;

// The settings panel's content in the Theme: a card with the name and the balance, the music and
// sound switches, the redeem history and social-media rows, log-out, account deletion and the
// version line. Buttons are registered under CATEGORY.
class SettingsPanel {
public:
    static constexpr const char* CATEGORY = "Settings";
    static constexpr const char* MUSIC_BUTTON = "Music";
    static constexpr const char* SOUND_BUTTON = "Sound";
    static constexpr const char* REDEEM_HISTORY_BUTTON = "RedeemHistory";
    static constexpr const char* FACEBOOK_BUTTON = "Facebook";
    static constexpr const char* TUTORIAL_BUTTON = "Tutorial";
    static constexpr const char* LOGOUT_BUTTON = "Logout";
    static constexpr const char* DELETE_ACCOUNT_BUTTON = "DeleteAccount";
    // The app's social-media page.
    static constexpr const char* FACEBOOK_PAGE_URL = "https://www.facebook.com/kindcompanion.app";

    // Builds into panel (the scene's settings panel object, which the graph shows and hides). The
    // caller runs Init() on the view once per start of the scene.
    static SettingsPanelView& Build(platform::runtime::SceneObject& panel);

    // The switch pictures, drawn once per run (sprite ids).
    static uint64_t TurnOnSprite();
    static uint64_t TurnOffSprite();
};

} // namespace accounts
