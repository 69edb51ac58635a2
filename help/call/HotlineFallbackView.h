#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <functional>
#include <string>

namespace platform::ui {
class Button;
class Text;
}

namespace help {

// The two hotlines with a line of why, where something of the SOS screens could not be done:
// the section never ends in an empty screen or a dialog that only retries. A hotline button
// dials at once and records the call (no topic); the retry button shows only with an action.
class HotlineFallbackView : public platform::runtime::Component {
public:
    // Shows the card (its object becomes active) with message; retry, when given, behind the
    // retry button. The buttons are wired at the first Show, once the template has set them.
    void Show(const std::string& message, std::function<void()> retry = {});
    void Hide();
    bool IsShown() const;

    // Template settings.
    platform::runtime::Handle<platform::ui::Text> messageText;
    platform::runtime::Handle<platform::ui::Button> retryButton;
    platform::runtime::Handle<platform::ui::Button> closeButton;
    platform::runtime::Handle<platform::ui::Button> abuseHelpButton;
    platform::runtime::Handle<platform::ui::Button> mentalHealthButton;

private:
    void Call(bool abuseHelp);

    std::function<void()> retryAction;
    bool wired = false;
};

} // namespace help
