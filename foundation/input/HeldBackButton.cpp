/*
 * Pairs a button with a clear child that catches taps while the button is off. Of adds the
 * component and calls Attach, which builds the catcher and sets its first state; after that
 * SetPressable, called directly or through Follow, switches both together. A caught tap goes to
 * OnCatcherTap, which raises the held-back event.
 */
#include "foundation/input/HeldBackButton.h"

#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace foundation {

HeldBackButton& HeldBackButton::Of(platform::ui::Button& button) {
    platform::runtime::SceneObject& object = button.GetSceneObject();
    // Reusing the component keeps a second call from stacking another catcher on the button.
    if (auto* existing = object.GetComponent<HeldBackButton>()) {
        return *existing;
    }
    auto& held = object.AddComponent<HeldBackButton>();
    held.Attach(button);
    return held;
}

void HeldBackButton::Attach(platform::ui::Button& target) {
    button = &target;
    platform::runtime::SceneObject& object = GetSceneObject().CreateChild(CATCHER_NAME);
    Theme::Stretch(object);
    object.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    object.AddComponent<platform::ui::Button>().AddListener([this] { OnCatcherTap(); });
    catcher = object.GetHandle();
    // Passing the current flag leaves the button as it was and brings the catcher in line with it.
    SetPressable(target.Interactable());
}

void HeldBackButton::SetPressable(bool pressable) {
    if (button) {
        button->SetInteractable(pressable);
    }
    if (catcher) {
        // Over whatever was added to the button since.
        catcher->SetAsLastSibling();
        catcher->SetActive(!pressable);
    }
}

bool HeldBackButton::IsPressable() const { return button && button->Interactable(); }

void HeldBackButton::Follow(const platform::rx::Observable<bool>& pressable, platform::runtime::Component& owner) {
    // The subscription is tied to owner, which may outlive this component, hence the handle.
    platform::runtime::Handle<HeldBackButton> self(this);
    pressable
        .Subscribe([self](bool value) {
            if (self) {
                self->SetPressable(value);
            }
        })
        .AddTo(owner);
}

void HeldBackButton::OnCatcherTap() {
    // The button may have been switched on by hand since: the tap is then its own.
    if (button && button->IsTappable()) {
        button->OnTap();
        return;
    }
    onHeldBackTap.Invoke();
}

} // namespace foundation
