/*
 * Runs the personal-data form: typed text passes through the field handlers into the pod's values
 * and checks, and the checks come back as error lines and as the state of the submit button. Init
 * is run once, on the first enable; after that, each time the panel state becomes SOSFillDataPanel
 * a new read refills the fields. A submit sends the pod's values, not the fields' texts, so the
 * two have to be kept equal. Callbacks of reads and writes hold a checked handle, since the view
 * may be gone when they run.
 */
#include "help/datagate/FillDataPanelView.h"

#include "accounts/record/UserPod.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/input/HeldBackButton.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/text/TextValidate.h"
#include "help/call/HotlineFallbackView.h"
#include "help/sos/FillDataPod.h"
#include "help/sos/SOSLayout.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSText.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

namespace help {

using foundation::RegistField;
using platform::runtime::Handle;
using platform::runtime::Log;


void FillDataPanelView::OnEnable() {
    // A component can be enabled many times. The flag lets Init through once, so listeners and
    // subscriptions are not attached twice, which would make one tap submit twice.
    if (!initialised) {
        initialised = true;
        Init();
    }
}

void FillDataPanelView::SetHeader(const std::string& str) {
    if (fillData_HeaderText) {
        fillData_HeaderText->SetText(str);
    }
}

void FillDataPanelView::SetDoAfterSubmitFormAction(std::function<void()> action) {
    if (action) {
        doAfterSubmitFormAction = std::move(action);
    }
}

void FillDataPanelView::Init() {
    fillData = &foundation::PodProvider::Instance().Get<FillDataPod>();
    // The pod outlives the scene: this scene's form starts closed.
    fillData->SetCurrentFillPanelState(FillDataPanelState::Close);
    // The pod has to exist before ErrorTextValidate and AttachTextHandlers, which both reach into
    // it.
    fillDataPanelPod = std::make_unique<FillDataPanelPod>(*this);
    ShowHotlines();
    ErrorTextValidate();
    AttachTextHandlers();
    // A reactive property hands its current value to a new subscriber. Here that is the Close set
    // above, which the test passes over, so subscribing does not start a read.
    fillData->CurrentFillPanelState.AsObservable()
        .Subscribe([this](FillDataPanelState state) {
            if (state == FillDataPanelState::SOSFillDataPanel) {
                resetValidateErrorText();
            }
        })
        .AddTo(*this);
    if (SubmitDataFillButton) {
        SubmitDataFillButton->AddListener([this] { SubmitFillData(); });
    }
}

void FillDataPanelView::ErrorTextValidate() {
    errorLines.Follow(citizenIDField, fillDataPanelPod->IsCitizenIDValidProperty.AsObservable(), *this);
    errorLines.Follow(phoneNumberField, fillDataPanelPod->IsPhoneNumberValidProperty.AsObservable(), *this);
    errorLines.Follow(schoolNameField, fillDataPanelPod->IsSchoolNameValidProperty.AsObservable(), *this);
    if (SubmitDataFillButton) {
        foundation::HeldBackButton& submit = foundation::HeldBackButton::Of(*SubmitDataFillButton.Get());
        // A tap on the held-back button goes to the error lines, so the user gets an answer
        // instead of a button that seems dead.
        submit.OnHeldBackTap().AddListener([this] { errorLines.ShowHoldingBack(); });
        submit.Follow(fillDataPanelPod->IsAllFieldValidated.AsObservable(), *this);
    }
}

void FillDataPanelView::AttachTextHandlers() {
    // The handlers capture the pod and not the view. The view owns the pod through a unique_ptr,
    // so replacing fillDataPanelPod after this point would leave the handlers with a dangling
    // reference.
    FillDataPanelPod& pod = *fillDataPanelPod;
    if (auto* input = SOSLayout::Input(citizenIDField)) {
        input->OnValueChanged().AddListener([&pod](const std::string& text) {
            pod.citizenID = text;
            // Needed for help to be followed up: an empty ID does not pass.
            pod.IsCitizenIDValidProperty.OnNext(FillDataPanelPod::IsValidCheckPersonID(text));
        });
    }
    if (auto* input = SOSLayout::Input(phoneNumberField)) {
        input->OnValueChanged().AddListener([&pod](const std::string& text) {
            pod.PhoneNumber = text;
            // An empty field is no number either.
            pod.ValidatePhoneLength(text, foundation::TextValidate::PHONE_MIN_DIGITS);
        });
    }
    if (auto* input = SOSLayout::Input(schoolNameField)) {
        input->OnValueChanged().AddListener([&pod](const std::string& text) {
            pod.schoolName = text;
            pod.ValidateSchoolName(text);
        });
    }
}

void FillDataPanelView::resetValidateErrorText() {
    // Puts the plain hotline text back first, so the message of an earlier failed read or save
    // does not stay over the new attempt.
    ShowHotlines();
    Handle<FillDataPanelView> self(this);
    fillDataPanelPod->GetUserData(true)
        .Subscribe(
            [self](const std::shared_ptr<accounts::UserBean>& user) {
                if (!self || !user) {
                    return;
                }
                FillDataPanelView& view = *self.Get();
                FillDataPanelPod& pod = *view.fillDataPanelPod;
                // Setting a text that differs from the one shown runs the handlers above, which
                // push check results of their own. The reset therefore comes after this loop, and
                // the record's values are checked again after the reset.
                for (auto [field, value] : {std::pair{&view.citizenIDField, user->citizenID},
                                            std::pair{&view.phoneNumberField, user->phoneNumber},
                                            std::pair{&view.schoolNameField, user->schoolName}}) {
                    if (auto* input = SOSLayout::Input(*field)) {
                        input->SetText(CheckTextIsNullOrEmpty(value));
                    }
                }
                // A field whose text did not change told nobody: the values follow the fields.
                pod.citizenID = SOSLayout::TextOf(view.citizenIDField);
                pod.PhoneNumber = SOSLayout::TextOf(view.phoneNumberField);
                pod.schoolName = SOSLayout::TextOf(view.schoolNameField);
                // An empty field keeps the false given here. A record whose citizen ID is "-"
                // shows "", skips the check below and leaves the submit held back. The school is
                // checked even when empty, because an empty one may pass.
                pod.ResetDataValidate();
                // What the record holds is checked as typed text is: a "-" or a wrong check digit
                // does not pass.
                if (!pod.citizenID.empty()) {
                    pod.IsCitizenIDValidProperty.OnNext(FillDataPanelPod::IsValidCheckPersonID(pod.citizenID));
                }
                if (!pod.PhoneNumber.empty()) {
                    pod.ValidatePhoneLength(pod.PhoneNumber, foundation::TextValidate::PHONE_MIN_DIGITS);
                }
                pod.ValidateSchoolName(pod.schoolName);
                for (const auto* field : {&view.citizenIDField, &view.phoneNumberField, &view.schoolNameField}) {
                    if (*field) {
                        (*field)->ShowErrorText(true);
                    }
                }
            },
            [self](std::exception_ptr error) {
                Log::Warning("Personal-data form: the user record could not be read: " +
                             foundation::BackendErrorExtension::MessageOf(error));
                if (self && self->hotlineFallback) {
                    // The retry runs this whole method again, so a later success refills the
                    // fields from the record and replaces what was typed in the meantime.
                    self->hotlineFallback->Show(SOSText::Failure("sos_fill_data_read_failed_text", error), [self] {
                        if (self) {
                            self->resetValidateErrorText();
                        }
                    });
                }
            })
        .AddTo(*this);
}

std::string FillDataPanelView::CheckTextIsNullOrEmpty(const std::string& text) {
    return SOSText::OrEmpty(text);
}

void FillDataPanelView::SubmitFillData() {
    // The overlay goes up before the subscription, because SendDataFill can fail at once when no
    // record has been read, and the hide in the error callback has to come after this show.
    foundation::APILoading::Instance().ShowAPILoading(true);
    Handle<FillDataPanelView> self(this);
    fillDataPanelPod->SendDataFill()
        .Subscribe(
            [self](const std::shared_ptr<accounts::UserBean>& written) {
                // The record every feature reads is the one just written: the next way into SOS
                // passes, and requests carry the number given here.
                foundation::PodProvider::Instance().Get<accounts::UserPod>().userBean = written;
                // The next step is handed to the hide call instead of being placed after it, so
                // that leaving the form is tied to the overlay going away.
                foundation::APILoading::Instance().HideAPILoading(true, [self] {
                    if (self && self->doAfterSubmitFormAction) {
                        // The action is copied before it is called. It may then clear or replace
                        // doAfterSubmitFormAction while it runs without destroying the function
                        // being executed. The stored one is not cleared here, so it also serves
                        // the next submit.
                        auto action = self->doAfterSubmitFormAction;
                        action();
                    } else {
                        foundation::HomeGraphStateController::Instance().GotoNodeByName(SOSNodes::OPEN);
                    }
                });
            },
            [self](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                Log::Error("Personal-data form: the record could not be written (code " +
                           std::to_string(SOSText::CodeOf(error)) + ")");
                if (self && self->hotlineFallback) {
                    // Nothing in this branch touches the fields, so what was typed stays, and the
                    // retry sends the pod's values as they are when it is pressed, edits included.
                    self->hotlineFallback->Show(SOSText::Failure("sos_fill_data_save_failed_text", error), [self] {
                        if (self) {
                            self->SubmitFillData();
                        }
                    });
                }
            })
        .AddTo(*this);
}

void FillDataPanelView::ShowHotlines() {
    if (hotlineFallback) {
        hotlineFallback->Show(foundation::LocalizeManager::GetLocalize("sos_fill_data_hotline_text"));
    }
}

} // namespace help
