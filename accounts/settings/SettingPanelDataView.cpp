/*
 * Connects the settings panel to the sound managers, the user's record and the ways out of the
 * account. Init fetches the pods, fills the texts and switches and attaches the buttons, so it has
 * to run before any handler. Logging out and deleting the account both ask first and both end in
 * SignOutToLogin. Their callbacks avoid relying on the panel where the work must finish without
 * it.
 */
#include "accounts/settings/SettingPanelDataView.h"

#include "accounts/record/UserPod.h"
#include "accounts/record/UserRepository.h"
#include "accounts/settings/LogOutHooks.h"
#include "accounts/settings/SettingPanelDataPod.h"
#include "accounts/settings/SettingsPanelPod.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/loading/SceneLoaderWithSplash.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/sound/BGMManager.h"
#include "foundation/sound/SoundFXManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace accounts {

using foundation::LocalizeManager;

void SettingPanelDataView::Init() {
    settingPanelDataPod = &foundation::PodProvider::Instance().Get<SettingPanelDataPod>();
    statePod = &foundation::PodProvider::Instance().Get<SettingsPanelPod>();
    userPod = &foundation::PodProvider::Instance().Get<UserPod>();

    // The record is requested on each state change, but the name is written only for the Settings
    // state. The state is captured by value, so a late answer is judged by the state that asked
    // for it.
    statePod->CurrentSettingsState.AsObservable()
        .Subscribe([this](SettingsState state) {
            settingPanelDataPod->GetUserData()
                .Subscribe(
                    [this, state](const std::shared_ptr<UserBean>& user) {
                        if (state == SettingsState::Settings && user && fullNameText) {
                            fullNameText->SetText(user->firstName + " " + user->lastName);
                        }
                    },
                    // Not reported: the name keeps its text.
                    [](std::exception_ptr) { platform::runtime::Log::Warning("Settings: the user record could not be read"); })
                .AddTo(*this);
        })
        .AddTo(*this);
    userPod->PointListerner.AsObservable()
        .Subscribe([this](int32_t point) {
            if (pointText) {
                pointText->SetText(std::to_string(point));
            }
        })
        .AddTo(*this);

    // The managers hold the real settings; the pod's own defaults of true are overwritten before
    // the switches are drawn.
    settingPanelDataPod->MusicBool = foundation::BGMManager::Instance().isOn();
    settingPanelDataPod->SoundBool = foundation::SoundFXManager::Instance().isOn();
    ShowSwitch(musicImage, settingPanelDataPod->MusicBool);
    ShowSwitch(soundImage, settingPanelDataPod->SoundBool);

    if (musicButton) musicButton->AddListener([this] { OnClickMusic(); });
    if (soundButton) soundButton->AddListener([this] { OnClickSound(); });
    if (logoutButton) logoutButton->AddListener([this] { OnClickLogout(); });
    if (deleteAccountButton) deleteAccountButton->AddListener([this] { OnClickDeleteAccount(); });

    if (VersionAppText) {
        VersionAppText->SetText(VERSION_PREFIX + GetSceneObject().GetRuntime().App().Version());
    }
    if (facebookButton) {
        facebookButton->AddListener([this] {
            // The page address is read at the tap, so a value assigned after Init is still used.
            if (!GetSceneObject().GetRuntime().App().OpenURL(facebookPageUrl)) {
                platform::runtime::Log::Error("Settings: the social-media page could not be opened");
            }
        });
    }
}

// An unset image is skipped, and the switch still works without its picture.
void SettingPanelDataView::ShowSwitch(const platform::runtime::Handle<platform::ui::Image>& image, bool isOn) {
    if (image) {
        image->SetSpriteId(isOn ? turnOnSprite : turnOffSprite);
    }
}

// The pod's flag is flipped first, because both the picture and the manager take the new value
// from it: from true, the off sprite is shown and SetVolume gets false.
void SettingPanelDataView::OnClickMusic() {
    settingPanelDataPod->MusicBool = !settingPanelDataPod->MusicBool;
    ShowSwitch(musicImage, settingPanelDataPod->MusicBool);
    foundation::BGMManager::Instance().SetVolume(settingPanelDataPod->MusicBool);
}

void SettingPanelDataView::OnClickSound() {
    settingPanelDataPod->SoundBool = !settingPanelDataPod->SoundBool;
    ShowSwitch(soundImage, settingPanelDataPod->SoundBool);
    foundation::SoundFXManager::Instance().SetVolume(settingPanelDataPod->SoundBool);
}

void SettingPanelDataView::ResetUserProgress() {
    LogOutHooks::Run();
}

void SettingPanelDataView::OnClickLogout() {
    // The dialog's callback holds the pod and not the panel, so a confirmed log-out does not need
    // the panel to exist any more.
    SettingPanelDataPod* pod = settingPanelDataPod;
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("logout_confirm_header_text"), "",
        [pod] {
            // The hooks run before the sign-out starts loading the login scene.
            ResetUserProgress();
            SignOutToLogin(*pod);
        },
        {}, LocalizeManager::GetLocalize("logout_confirm_confirm_button_text"),
        LocalizeManager::GetLocalize("logout_confirm_cancel_button_text"));
}

void SettingPanelDataView::OnClickDeleteAccount() {
    // DeleteAccount is a member function, so the callback checks the handle; if the panel has
    // gone, a yes starts no deletion.
    platform::runtime::Handle<SettingPanelDataView> self(this);
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("delete_account_confirm_header_text"), "",
        [self] {
            if (self) {
                self->DeleteAccount();
            }
        },
        {}, LocalizeManager::GetLocalize("delete_account_confirm_button_text"),
        LocalizeManager::GetLocalize("delete_account_cancel_button_text"))
        ->SetYesDestructive();
}

void SettingPanelDataView::DeleteAccount() {
    UserRepository& repository = settingPanelDataPod->userRepository;
    // Copied before the request, because the success handler needs the id when the record may no
    // longer be there. Without a cached record it is empty, and ForgetLocalData then deletes
    // nothing.
    const std::string userId = repository.user ? repository.user->uid : std::string();
    SettingPanelDataPod* pod = settingPanelDataPod;
    // No busy overlay; the call completes on a worker, so its result is moved here first.
    (void)repository.DeleteDataAccount()
        .ObserveOnMainThread()
        .Subscribe(
            [pod, userId](const platform::rx::Unit&) {
                // These two steps clear what the device keeps of the user; signing out comes last
                // because it starts the scene change.
                ResetUserProgress();
                // The account is gone: its local diary and login rows go with it.
                SettingPanelDataPod::ForgetLocalData(userId);
                SignOutToLogin(*pod);
            },
            [pod](std::exception_ptr error) {
                // The same callback serves both answers of the error dialog, so a failed deletion
                // ends in a sign-out and is not sent again.
                auto logOut = [pod] { SignOutToLogin(*pod); };
                foundation::ErrorFactory::Instance().CheckErrorString(error, logOut, logOut);
            });
    // Not tied to the panel: a deletion that has started ends on the login scene either way.
}

// Signs out at once, without the question that the button asks.
void SettingPanelDataView::LogOut() { SignOutToLogin(*settingPanelDataPod); }

// Takes the pod as a parameter so that callbacks can use it without a panel. Logout comes first:
// "IsLogin" is already 0 when the login scene begins to load.
void SettingPanelDataView::SignOutToLogin(SettingPanelDataPod& pod) {
    pod.Logout();
    foundation::SceneLoaderWithSplash::Instance().StartLoadScene(LOGIN_SCENE, {}, false);
}

} // namespace accounts
