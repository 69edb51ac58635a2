#pragma once

#include "foundation/input/FormErrorLines.h"
#include "foundation/providers/SceneSingleton.h"
#include "help/datagate/FillDataPanelPod.h"
#include "platform/runtime/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace foundation {
class RegistField;
}
namespace platform::ui {
class Button;
class Text;
}

namespace help {

class FillDataPod;
class HotlineFallbackView;

// The personal-data form before SOS: the telephone number and the citizen ID (checked as typed,
// both required), the school (optional), prefilled from a fresh read of the user record each
// time the form opens. A submit writes the whole record, makes it the held one, and then runs
// the stored after-submit action, or opens the SOS section. The hotlines stay on the form, so
// help is never held back by it; a failed read or write says so there, with a retry.
class FillDataPanelView : public foundation::SceneSingleton<FillDataPanelView> {
public:
    void SetHeader(const std::string& str);
    // A null action is ignored: the stored one stays.
    void SetDoAfterSubmitFormAction(std::function<void()> action);
    void ResetDoAfterSubmitFormAction() { doAfterSubmitFormAction = {}; }
    bool HasDoAfterSubmitFormAction() const { return static_cast<bool>(doAfterSubmitFormAction); }

    void Init();
    void ErrorTextValidate();
    void resetValidateErrorText();
    // "" for an empty text or "-", else text.
    static std::string CheckTextIsNullOrEmpty(const std::string& text);
    void SubmitFillData();

    FillDataPod* fillData = nullptr;
    std::unique_ptr<FillDataPanelPod> fillDataPanelPod;
    // Scene settings.
    platform::runtime::Handle<foundation::RegistField> phoneNumberField;
    platform::runtime::Handle<foundation::RegistField> citizenIDField;
    platform::runtime::Handle<foundation::RegistField> schoolNameField;
    platform::runtime::Handle<platform::ui::Text> fillData_HeaderText;
    platform::runtime::Handle<platform::ui::Button> SubmitDataFillButton;
    platform::runtime::Handle<HotlineFallbackView> hotlineFallback;

    std::function<void()> doAfterSubmitFormAction;

protected:
    void OnEnable() override;

private:
    void AttachTextHandlers();
    void ShowHotlines();

    foundation::FormErrorLines errorLines;
    bool initialised = false;
};

} // namespace help
