#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/ui/UIEvent.h"

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
}

namespace foundation {

// A form's button that cannot always be pressed. SetPressable turns the button's interactable
// flag on or off (the UI draws it disabled while off); a tap on it while it is off runs
// OnHeldBackTap instead of nothing, so that the form can show which field holds it back. The
// tap lands on a clear child over the button, active only while the button is off.
class HeldBackButton : public platform::runtime::Component {
public:
    static constexpr const char* CATCHER_NAME = "HeldBackTap";

    // The one on button's object, made on first use.
    static HeldBackButton& Of(platform::ui::Button& button);

    void SetPressable(bool pressable);
    bool IsPressable() const;
    // Pressable exactly while the latest value of pressable is true, for as long as owner lives.
    void Follow(const platform::rx::Observable<bool>& pressable, platform::runtime::Component& owner);
    platform::ui::UIEvent<>& OnHeldBackTap() { return onHeldBackTap; }

private:
    void Attach(platform::ui::Button& target);
    void OnCatcherTap();

    platform::runtime::Handle<platform::ui::Button> button;
    platform::runtime::Handle<platform::runtime::SceneObject> catcher;
    platform::ui::UIEvent<> onHeldBackTap;
};

} // namespace foundation
