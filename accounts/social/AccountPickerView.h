#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"

#include <string>

namespace platform::ui {
class Text;
class UIView;
}

namespace accounts {

// The device's Facebook and Apple sign-in screens: a choice among the stand-in providers' local
// accounts, or cancel. Presents the shared account picker while this view lives, so that a
// provider sign-in started on the login scene is always answered.
class AccountPickerView : public platform::runtime::Component {
public:
    static constexpr const char* CATEGORY = "AccountPicker";
    static constexpr const char* VIEW_NAME = "AccountPicker";
    static constexpr const char* CANCEL_BUTTON = "Cancel";
    // Buttons "Account0", "Account1", ... in the picker's order.
    static constexpr const char* ACCOUNT_BUTTON_PREFIX = "Account";

    // Scene settings.
    platform::runtime::Handle<platform::ui::UIView> view;
    platform::runtime::Handle<platform::ui::Text> title;
    // The card the account buttons are laid out on.
    platform::runtime::Handle<platform::runtime::SceneObject> card;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Present(bool shown);
    void BuildButtons();

    bool installed = false;
};

} // namespace accounts
