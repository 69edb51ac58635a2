/*
 * Shows the shared account picker as a card with one button per account and a cancel button.
 * OnEnable installs a presenter on the picker, which calls Present whenever the choice is to be
 * shown or hidden. Present sets the title, rebuilds the buttons and shows the view; a tap goes
 * back to the picker through Choose or Cancel. OnDestroy removes the presenter again.
 */
#include "accounts/social/AccountPickerView.h"

#include "accounts/social/SocialSignInPlatform.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Log.h"
#include "platform/social/SocialPlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <exception>

namespace accounts {

using foundation::Theme;
using platform::social::SocialPlatform;

namespace {
// Distance between the centres of two neighbouring buttons: one button height plus the gap.
constexpr float BUTTON_STEP = Theme::SECONDARY_BUTTON_HEIGHT + Theme::SPACE_S;
constexpr float HEADER = 200;
}

void AccountPickerView::OnEnable() {
    if (installed) {
        return;
    }
    try {
        // Must come before the picker is used. When it throws, installed stays false, so the next
        // enable tries again.
        SocialSignInPlatform::Ensure();
    } catch (const std::exception& e) {
        platform::runtime::Log::Error(std::string("AccountPickerView: no sign-in providers: ") + e.what());
        return;
    }
    installed = true;
    // The presenter can outlast this view, so it holds a handle and not a bare pointer; once the
    // view is gone, Get gives null and the call does nothing.
    platform::runtime::Handle<AccountPickerView> self(this);
    SocialPlatform::Picker().SetPresenter([self](bool shown) {
        if (AccountPickerView* picker = self.Get()) {
            picker->Present(shown);
        }
    });
}

void AccountPickerView::OnDestroy() {
    // Only a view that set a presenter clears it, and only while the social platform is still
    // installed.
    if (installed && SocialPlatform::IsInstalled()) {
        SocialPlatform::Picker().SetPresenter({});
    }
}

void AccountPickerView::Present(bool shown) {
    if (!view) {
        return;
    }
    // Instant: the app's clock stands still while a provider's screen covers the app.
    if (!shown) {
        view->Hide(true);
        return;
    }
    // Any provider other than "Apple" gets the Facebook title.
    const bool isApple = SocialPlatform::Picker().Provider() == "Apple";
    if (title) {
        title->SetText(foundation::LocalizeManager::GetLocalize(isApple ? "login_picker_title_apple"
                                                                        : "login_picker_title_facebook"));
    }
    // Rebuilt at each showing, so the buttons match the picker's current accounts; moving the view
    // to last sibling then puts it above its siblings.
    BuildButtons();
    view->GetSceneObject().SetAsLastSibling();
    view->Show(true);
}

void AccountPickerView::BuildButtons() {
    platform::runtime::SceneObject* parent = card.Get();
    if (!parent) {
        return;
    }
    // Runs from the last child to the first, so a removal cannot shift a child that is still to be
    // visited.
    for (size_t i = parent->ChildCount(); i-- > 0;) {
        platform::runtime::SceneObject& child = parent->GetChild(i);
        // rfind with position 0 tests for the prefix only, so "Account0" and "Account12" go while
        // the title and other children stay.
        if (child.Name().rfind(ACCOUNT_BUTTON_PREFIX, 0) == 0 || child.Name() == CANCEL_BUTTON) {
            child.Destroy();
        }
    }
    const auto& accounts = SocialPlatform::Picker().Accounts();
    const float width = Theme::COLUMN_WIDTH - 2 * Theme::SPACE_XL;
    // The extra row is for cancel: three accounts give 200 + 4 steps + the bottom margin.
    const float height = HEADER + BUTTON_STEP * static_cast<float>(accounts.size() + 1) + Theme::SPACE_XL;
    platform::ui::RectTransform::Of(*parent).SetSizeDelta({Theme::COLUMN_WIDTH, height});
    // Centre of the first button, measured from the middle of the card. With a height of 800 and a
    // button of 100 it is 400 - 200 - 50 = 150.
    float y = height / 2 - HEADER - Theme::SECONDARY_BUTTON_HEIGHT / 2;
    for (size_t i = 0; i < accounts.size(); ++i) {
        const auto& account = accounts[i];
        std::string label = account.firstName + " " + account.lastName;
        if (!account.email.empty()) {
            label += "  " + account.email;
        }
        auto& button = Theme::PillButton(*parent, ACCOUNT_BUTTON_PREFIX + std::to_string(i), CATEGORY, label,
                                         Theme::ButtonRole::Secondary, width, {0, y});
        // The index is captured by value and refers to the order of Accounts(), the same order in
        // which the buttons were made.
        button.AddListener([i] { SocialPlatform::Picker().Choose(i); });
        y -= BUTTON_STEP;
    }
    // After the loop y is already one step below the last account; the extra gap sets cancel apart
    // from the accounts.
    auto& cancel = Theme::PillButton(*parent, CANCEL_BUTTON, CATEGORY,
                                     foundation::LocalizeManager::GetLocalize("login_picker_cancel"),
                                     Theme::ButtonRole::Secondary, width, {0, y - Theme::SPACE_S});
    cancel.AddListener([] { SocialPlatform::Picker().Cancel(); });
    if (title) {
        platform::ui::RectTransform::Of(title->GetSceneObject()).SetAnchoredPosition({0, height / 2 - HEADER / 2});
    }
}

} // namespace accounts
