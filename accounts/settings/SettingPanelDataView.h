#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <cstdint>
#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace accounts {

class SettingPanelDataPod;
class SettingsPanelPod;
class UserPod;

// The settings panel's content: name, live balance and version; the music and sound switches;
// the social-media page; log-out and account deletion, both ending on the login scene.
class SettingPanelDataView : public platform::runtime::Component {
public:
    static constexpr const char* LOGIN_SCENE = "LoginScene";
    static constexpr const char* VERSION_PREFIX = "Version ";

    void Init();
    // Sign-out steps, then the login scene (after a deletion, and from its failure dialog).
    void LogOut();

    // The controls' actions (bound by Init).
    void OnClickMusic();
    void OnClickSound();
    void OnClickLogout();
    void OnClickDeleteAccount();

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> fullNameText;
    platform::runtime::Handle<platform::ui::Text> VersionAppText;
    platform::runtime::Handle<platform::ui::Text> pointText;
    platform::runtime::Handle<platform::ui::Button> musicButton;
    platform::runtime::Handle<platform::ui::Button> soundButton;
    platform::runtime::Handle<platform::ui::Button> logoutButton;
    platform::runtime::Handle<platform::ui::Button> deleteAccountButton;
    platform::runtime::Handle<platform::ui::Button> RedeemHistoryButton;
    platform::runtime::Handle<platform::ui::Button> facebookButton;
    // Opens the list of every tutorial; the home scene wires where it leads.
    platform::runtime::Handle<platform::ui::Button> tutorialButton;
    platform::runtime::Handle<platform::ui::Image> musicImage;
    platform::runtime::Handle<platform::ui::Image> soundImage;
    // Sprite ids of the two switch pictures.
    uint64_t turnOnSprite = 0;
    uint64_t turnOffSprite = 0;
    // The social-media page opened by facebookButton.
    std::string facebookPageUrl;

private:
    void ShowSwitch(const platform::runtime::Handle<platform::ui::Image>& image, bool isOn);
    // Quiz-finish flags finished, greeting cleared, tap counter 0: what a leaving user resets.
    static void ResetUserProgress();
    void DeleteAccount();
    // Provider-made pod and the kept scene loader only: safe after the panel is gone.
    static void SignOutToLogin(SettingPanelDataPod& pod);

    SettingPanelDataPod* settingPanelDataPod = nullptr;
    SettingsPanelPod* statePod = nullptr;
    UserPod* userPod = nullptr;
};

} // namespace accounts
