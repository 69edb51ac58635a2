#pragma once

#include "foundation/input/FormErrorLines.h"
#include "help/contactform/SOSSubmitContactLaterPanelPod.h"
#include "help/sos/SOSPanelState.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <memory>
#include <string>

namespace foundation {
class RegistField;
}
namespace platform::ui {
class Button;
class Image;
class ScrollView;
class Text;
}

namespace help {

class HotlineFallbackView;
class SOSPanelPod;

// The contact-me-later form: a message, a telephone number to call back, the province and an
// optional address, filled in advance from a fresh read of the profile each time the section
// closes, returns to its topics or opens the form (not as it starts closed). Submitting asks first, stores a
// "LeaveMessage" request with its notice, logs "sos" once the busy overlay has gone and shows the
// success panel. A failed submission keeps what was typed and shows why, a retry and the
// hotlines; a retry of a request whose record was stored asks only for its notice.
class SOSSubmitContactLaterPanelView : public platform::runtime::Component {
public:
    // Called by the section's root when it is initialised.
    void Init();
    void SubmitSOS();
    void resetValidateErrorText();
    // "" for an empty text or "-" (the profile's mark of a value not given), else text.
    static std::string CheckTextIsNullOrEmpty(const std::string& text);
    // The contact-me-later choice's picture: SubmitNormal or SubmitPressed.
    void changeImageButton(platform::runtime::Color sprite);

    // Scene settings. The two "sprites" are the choice's fills, at rest and while the form is open.
    platform::runtime::Color SubmitPressed{};
    platform::runtime::Color SubmitNormal{};
    platform::runtime::Handle<platform::ui::Image> SubmitContactLaterIamge;
    platform::runtime::Handle<platform::ui::Button> submitContactLaterButton;
    platform::runtime::Handle<foundation::RegistField> detailSOSField;
    platform::runtime::Handle<foundation::RegistField> phoneSOSField;
    platform::runtime::Handle<foundation::RegistField> provinceSOSField;
    platform::runtime::Handle<foundation::RegistField> AddressSOSField;
    platform::runtime::Handle<platform::ui::ScrollView> submitContactLaterScrollRect;
    // The chosen topic, over the form.
    platform::runtime::Handle<platform::ui::Text> topicText;
    platform::runtime::Handle<HotlineFallbackView> hotlineFallback;

    SOSPanelPod* sosPanelPod = nullptr;
    std::unique_ptr<SOSSubmitContactLaterPanelPod> sosSubmitContactLaterPanelPod;

private:
    void OnState(SOSPanelState state);
    void AttachTextHandlers();
    void AskToSubmit();

    foundation::FormErrorLines errorLines;
};

} // namespace help
