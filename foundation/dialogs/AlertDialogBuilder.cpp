/*
 * Builds and runs one modal dialog on a template copy. Create makes the copy, the constructor
 * hides its three buttons, the setters fill in texts and attach handlers, and Show fits the box to
 * that content and animates it in. A button tap runs its action and then Hide, which animates the
 * box away, runs its own callback and, with auto-kill on, calls Kill. The view is reached through
 * a handle that is checked before use, while the buttons are kept as raw pointers read once at
 * construction.
 */
#include "foundation/dialogs/AlertDialogBuilder.h"

#include "foundation/dialogs/AlertDialogButton.h"
#include "foundation/dialogs/AlertDialogLayout.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/sound/SoundFXManager.h"
#include "foundation/theme/SceneObjectExtensions.h"
#include "foundation/theme/Theme.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <stdexcept>

namespace foundation {

using platform::runtime::Handle;
using platform::runtime::SceneObject;
using platform::runtime::Vector2;
using platform::tween::Tweens;
using platform::ui::Image;
using platform::ui::RectTransform;

std::shared_ptr<AlertDialogBuilder> AlertDialogBuilder::Create() {
    AlertDialogView& created = CreateInstance(dialogTemplate, isInited, TEMPLATE_PATH);
    // The constructor is protected, which rules out std::make_shared. The shared_ptr must exist
    // before SetButton or Hide runs, as shared_from_this throws without one.
    return std::shared_ptr<AlertDialogBuilder>(new AlertDialogBuilder(created));
}

AlertDialogBuilder::AlertDialogBuilder(AlertDialogView& dialogView) : view(dialogView) {
    SetMessage(DEFAULT_MESSAGE);
    SetTitle("");
    allButtonList = {dialogView.YesButton.Get(), dialogView.NoButton.Get(), dialogView.ConfirmButton.Get()};
    allButtonDict = {{AlertDialogButtonType::Yes, dialogView.YesButton.Get()},
                     {AlertDialogButtonType::No, dialogView.NoButton.Get()},
                     {AlertDialogButtonType::Confirm, dialogView.ConfirmButton.Get()}};
    // All three buttons must exist even if the dialog will use one; SetButton later activates
    // those wanted, and the rest stay hidden.
    for (AlertDialogButton* button : allButtonList) {
        if (!button) {
            throw std::runtime_error("A dialog template lacks one of its three buttons");
        }
        button->GetSceneObject().SetActive(false);
    }
}

AlertDialogBuilder& AlertDialogBuilder::SetTitle(const std::string& title) {
    if (AlertDialogView* dialog = view.Get(); dialog && dialog->Title) {
        dialog->Title->SetText(title);
    }
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetMessage(const std::string& message) {
    if (AlertDialogView* dialog = view.Get(); dialog && dialog->Message) {
        dialog->Message->SetText(message);
    }
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetSizeTitle(int size) {
    if (AlertDialogView* dialog = view.Get(); dialog && dialog->Title) {
        dialog->Title->SetFontSize(Theme::ReadableSize(static_cast<float>(size)));
    }
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetSizeMessage(int size) {
    if (AlertDialogView* dialog = view.Get(); dialog && dialog->Message) {
        dialog->Message->SetFontSize(Theme::ReadableSize(static_cast<float>(size)));
    }
    return *this;
}

// Call it once for each type: every call adds another handler and another entry in
// activeButtonList.
AlertDialogBuilder& AlertDialogBuilder::SetButton(const std::optional<std::string>& name, AlertDialogButtonType buttonType,
                                                  std::function<void()> onClickCallback) {
    // State has no entry in the map, so it throws here before anything has changed.
    auto at = allButtonDict.find(buttonType);
    if (at == allButtonDict.end() || !at->second) {
        throw std::invalid_argument("A dialog has no button of that type");
    }
    AlertDialogButton& button = *at->second;
    std::string text;
    if (name) {
        text = *name;
    } else {
        // State was turned away above, so the default case can only be Confirm.
        switch (buttonType) {
        case AlertDialogButtonType::Yes: text = LocalizeManager::GetLocalize(YES_KEY); break;
        case AlertDialogButtonType::No: text = LocalizeManager::GetLocalize(NO_KEY); break;
        default: text = LocalizeManager::GetLocalize(CONFIRM_KEY); break;
        }
    }
    button.SetText(text);
    button.GetSceneObject().SetActive(true);
    activeButtonList.push_back(&button);
    if (platform::ui::Button* tappable = button.button.Get()) {
        // The handler holds the builder: it lives as long as the dialog's button does.
        std::shared_ptr<AlertDialogBuilder> self = shared_from_this();
        tappable->AddListener([self, onClickCallback] {
            if (onClickCallback) {
                onClickCallback();
            }
            self->Hide();
        });
    }
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetActiveDismiss(bool isActive) {
    if (AlertDialogView* dialog = view.Get(); dialog && dialog->BackgroundButton) {
        dialog->BackgroundButton->SetInteractable(isActive);
    }
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetActionDismiss(std::function<void()> onClickCallback) {
    if (AlertDialogView* dialog = view.Get(); dialog && dialog->BackgroundButton) {
        std::shared_ptr<AlertDialogBuilder> self = shared_from_this();
        dialog->BackgroundButton->AddListener([self, onClickCallback] {
            if (onClickCallback) {
                onClickCallback();
            }
            self->Hide();
        });
    }
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetYesDestructive() {
    AlertDialogView* dialog = view.Get();
    if (!dialog) return *this;
    if (AlertDialogButton* yes = dialog->YesButton.Get()) Theme::SetPillRole(yes->GetSceneObject(), Theme::ButtonRole::Secondary);
    if (AlertDialogButton* no = dialog->NoButton.Get()) Theme::SetPillRole(no->GetSceneObject(), Theme::ButtonRole::Primary);
    AlertDialogLayout::Fit(*dialog);
    return *this;
}

// Covers the buttons that SetButton activated. AlertDialogView::Update reads the same flag of the
// No button, so switching it off also stops the back key from answering.
void AlertDialogBuilder::SetButtonsTappable(bool tappable) {
    for (AlertDialogButton* button : activeButtonList) {
        if (platform::ui::Button* target = button->button.Get()) {
            target->SetInteractable(tappable);
        }
    }
}

namespace {

platform::tween::TweenHandle FadeBackground(Handle<Image> background, float to) {
    return Tweens::To<float>([background] { return background ? background->Alpha() : 0.0f; },
                             [background](float alpha) {
                                 if (Image* image = background.Get()) {
                                     image->SetAlpha(alpha);
                                 }
                             },
                             to, AlertDialogView::TWEEN_TIME);
}

platform::tween::TweenHandle ScaleBox(Handle<RectTransform> box, float to) {
    return Tweens::To<Vector2>([box] { return box ? box->GetSceneObject().LocalScale() : Vector2{}; },
                               [box](Vector2 scale) {
                                   if (RectTransform* rect = box.Get()) {
                                       rect->GetSceneObject().SetLocalScale(scale);
                                   }
                               },
                               Vector2{to, to}, AlertDialogView::TWEEN_TIME);
}

} // namespace

// Texts, font sizes and buttons must be set before this call, as the box is fitted to them here;
// SetTitle and SetMessage do not refit it afterwards.
AlertDialogBuilder& AlertDialogBuilder::Show() {
    AlertDialogView* dialog = view.Get();
    if (!dialog) {
        return *this;
    }
    AlertDialogLayout::Fit(*dialog);
    dialog->GetSceneObject().SetActive(true);
    SoundFXManager::Instance().PlayLibrarySound(POPUP_SOUND_CATEGORY, POPUP_SOUND);
    if (RectTransform* box = dialog->ParentPanel.Get()) {
        box->GetSceneObject().SetLocalScale({0, 0});
    }
    if (Image* background = dialog->Background.Get()) {
        background->GetSceneObject().SetActive(true);
    }
    showFade = FadeBackground(dialog->Background, DIM_ALPHA);
    std::weak_ptr<AlertDialogBuilder> weak = weak_from_this();
    platform::tween::TweenHandle scale = ScaleBox(dialog->ParentPanel, 1);
    if (platform::tween::Tween* tween = scale.Get()) {
        // Hide leaves the buttons untappable, so this restores them when a dialog kept with
        // SetAutoKill(false) is shown again. The weak pointer lets the builder go if nothing else
        // holds it before the tween ends.
        tween->OnComplete([weak] {
            if (auto self = weak.lock()) {
                self->SetButtonsTappable(true);
            }
        });
    }
    showScale = scale;
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::Hide(std::function<void()> callback) {
    AlertDialogView* dialog = view.Get();
    if (!dialog || SceneObjectExtensions::IsDestroyed(Handle<SceneObject>(&dialog->GetSceneObject()))) {
        // Its scene has gone: nothing to animate.
        if (callback) {
            callback();
        }
        return *this;
    }
    // Comes first, so that a second button tap or a back key during the animation cannot run
    // another action.
    SetButtonsTappable(false);
    // The show tweens write the same alpha and scale as the hide tweens, so both must stop before
    // the new ones start.
    showFade.Kill();
    showScale.Kill();
    Handle<Image> background = dialog->Background;
    platform::tween::TweenHandle fade = FadeBackground(background, 0);
    if (platform::tween::Tween* tween = fade.Get()) {
        tween->OnComplete([background] {
            if (Image* image = background.Get()) {
                image->GetSceneObject().SetActive(false);
            }
        });
    }
    // The tween holds the builder until the dialog is gone, so a caller need not.
    std::shared_ptr<AlertDialogBuilder> self = shared_from_this();
    platform::tween::TweenHandle scale = ScaleBox(dialog->ParentPanel, 0);
    if (platform::tween::Tween* tween = scale.Get()) {
        // This tween carries the end of the dialog; the fade lasts just as long and only switches
        // the background off. The callback runs on a hidden dialog that still exists, and
        // isAutoKill is read after it, so the callback can still change it. With auto-kill off the
        // dialog stays inactive and can be shown again.
        tween->OnComplete([self, callback] {
            if (AlertDialogView* hidden = self->view.Get()) {
                hidden->GetSceneObject().SetActive(false);
            }
            if (callback) {
                callback();
            }
            if (self->isAutoKill) {
                self->Kill();
            }
        });
    }
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetAutoKill(bool isAuto) {
    isAutoKill = isAuto;
    return *this;
}

// Hide starts in the next frame, and the subscription keeps the builder until then. The dialog is
// destroyed after the hide animation only if auto-kill is on.
AlertDialogBuilder& AlertDialogBuilder::ShowAndAutoDestroy() {
    Show();
    std::shared_ptr<AlertDialogBuilder> self = shared_from_this();
    platform::rx::NextFrame().Subscribe([self](platform::rx::Unit) { self->Hide(); });
    return *this;
}

// Removes the dialog with no animation and no callback. Dispose runs even when the view is already
// gone, and being virtual it lets a subclass add its own ending.
void AlertDialogBuilder::Kill() {
    if (AlertDialogView* dialog = view.Get()) {
        dialog->GetSceneObject().Destroy();
    }
    Dispose();
}

void AlertDialogBuilder::Dispose() {
    disposed = true;
}

} // namespace foundation
