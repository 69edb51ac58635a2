/*
 * Connects the form's fields to its pod, resets the form as the section changes state, and sends
 * the request. Typing goes from a field to the pod's value and check, and from there to the error
 * lines and the submit button. A tap on submit asks for confirmation, then sends; success moves on
 * to the success node, failure raises the hotline card with a retry. A reset fills the form from a
 * freshly read profile, so it completes when that read answers.
 */
#include "help/contactform/SOSSubmitContactLaterPanelView.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/input/HeldBackButton.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/text/TextValidate.h"
#include "help/call/HotlineFallbackView.h"
#include "help/sos/SOSLayout.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sos/SOSText.h"
#include "help/sosrecord/SOSAnalytics.h"
#include "help/sostopics/SOSSelectTopicCellView.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace help {

using foundation::FieldLimits;
using foundation::LocalizeManager;
using foundation::RegistField;
using platform::runtime::Handle;

namespace {
void SetField(const Handle<RegistField>& field, const std::string& text) {
    // Input gives null when there is nothing to write to, and the field is then skipped. A text
    // that changes also reaches the handlers from AttachTextHandlers, just as typing does.
    if (auto* input = SOSLayout::Input(field)) {
        input->SetText(text);
    }
}
} // namespace

void SOSSubmitContactLaterPanelView::Init() {
    sosPanelPod = &foundation::PodProvider::Instance().Get<SOSPanelPod>();
    // Made before the wiring below, because the error lines, the text handlers and the button all
    // take hold of this pod.
    sosSubmitContactLaterPanelPod = std::make_unique<SOSSubmitContactLaterPanelPod>(*this);
    SOSSubmitContactLaterPanelPod& pod = *sosSubmitContactLaterPanelPod;
    // Before the first reset, so that the lines know the checks it resets.
    errorLines.Follow(detailSOSField, pod.IsDetailValidProperty.AsObservable(), *this);
    errorLines.Follow(phoneSOSField, pod.IsPhoneNumberValidProperty.AsObservable(), *this);
    errorLines.Follow(provinceSOSField, pod.IsProvinceValidProperty.AsObservable(), *this);
    errorLines.Follow(AddressSOSField, pod.IsAddressValidProperty.AsObservable(), *this);
    AttachTextHandlers();
    if (submitContactLaterButton) {
        submitContactLaterButton->AddListener([this] { AskToSubmit(); });
        foundation::HeldBackButton& submit = foundation::HeldBackButton::Of(*submitContactLaterButton.Get());
        // A tap on the held-back button does not submit; it brings out the error lines of the
        // checks that stand in the way.
        submit.OnHeldBackTap().AddListener([this] { errorLines.ShowHoldingBack(); });
        submit.Follow(pod.IsAllFieldValidated.AsObservable(), *this);
    }
    // When the selection becomes empty the line keeps the last topic's text.
    sosPanelPod->CurrentSelectCell.AsObservable()
        .Subscribe([this](const Handle<SOSSelectTopicCellView>& cell) {
            if (cell && topicText) {
                topicText->SetText(cell->Pod.HeaderText);
            }
        })
        .AddTo(*this);
    // The held state (Close, as the section starts) resets nothing: the form is reset, and the
    // profile read, when the section opens, so the home scene's start reads nothing more.
    sosPanelPod->CurrentSOSPanelState.AsObservable()
        .Skip(1)
        .Subscribe([this](SOSPanelState state) { OnState(state); })
        .AddTo(*this);
}

// Going back to SelectMethod leaves the typed text alone, while Close, SelectTopic and SubmitStory
// start the form afresh. States not named here leave the form as it is.
void SOSSubmitContactLaterPanelView::OnState(SOSPanelState state) {
    switch (state) {
    case SOSPanelState::Close:
    case SOSPanelState::SelectTopic:
        resetValidateErrorText();
        break;
    case SOSPanelState::SelectMethod:
        changeImageButton(SubmitNormal);
        break;
    case SOSPanelState::SubmitStory:
        resetValidateErrorText();
        changeImageButton(SubmitPressed);
        // Brings the form back to its beginning, so a scroll position from an earlier visit does
        // not hide the message field.
        if (submitContactLaterScrollRect) {
            submitContactLaterScrollRect->SetNormalizedPosition({0, 1});
        }
        break;
    default:
        break;
    }
}

// Each handler stores the text before checking it, so the pod holds invalid text too and it is the
// submit button that keeps it from being sent. The handlers capture the pod by reference, so the
// pod must not be replaced once they are attached.
void SOSSubmitContactLaterPanelView::AttachTextHandlers() {
    SOSSubmitContactLaterPanelPod& pod = *sosSubmitContactLaterPanelPod;
    if (auto* input = SOSLayout::Input(detailSOSField)) {
        input->OnValueChanged().AddListener([&pod](const std::string& text) {
            pod.Detail = text;
            // A message of 1000 characters passes, one of 1001 does not, and neither does an empty
            // one.
            SOSSubmitContactLaterPanelPod::ValidateInput(pod.IsDetailValidProperty, text,
                                                         SOSSubmitContactLaterPanelPod::DETAIL_LIMIT);
        });
    }
    if (auto* input = SOSLayout::Input(phoneSOSField)) {
        input->OnValueChanged().AddListener([&pod](const std::string& text) {
            pod.PhoneNumber = text;
            // An empty field is no number either.
            pod.ValidatePhoneLength(text, foundation::TextValidate::PHONE_MIN_DIGITS);
        });
    }
    if (auto* input = SOSLayout::Input(AddressSOSField)) {
        input->OnValueChanged().AddListener([&pod](const std::string& text) {
            pod.Address = text;
            pod.ValidateAddress(text);
        });
    }
    if (auto* input = SOSLayout::Input(provinceSOSField)) {
        input->OnValueChanged().AddListener([&pod](const std::string& text) {
            pod.Province = text;
            SOSSubmitContactLaterPanelPod::ValidateInput(pod.IsProvinceValidProperty, text, FieldLimits::PROVINCE);
        });
    }
}

// The hotline card goes at once, but the fields keep their text until the profile arrives. A null
// profile or a failed read leaves both the texts and the checks unchanged.
void SOSSubmitContactLaterPanelView::resetValidateErrorText() {
    if (hotlineFallback) {
        hotlineFallback->Hide();
    }
    // The answer may come after the view is gone, so the callback tests this handle before
    // touching a field.
    Handle<SOSSubmitContactLaterPanelView> self(this);
    sosSubmitContactLaterPanelPod->GetUserData(true)
        .Subscribe(
            [self](const std::shared_ptr<accounts::UserBean>& user) {
                if (!self || !user) {
                    return;
                }
                SOSSubmitContactLaterPanelView& view = *self.Get();
                SOSSubmitContactLaterPanelPod& pod = *view.sosSubmitContactLaterPanelPod;
                SetField(view.AddressSOSField, CheckTextIsNullOrEmpty(user->address));
                SetField(view.provinceSOSField, "");
                SetField(view.detailSOSField, "");
                SetField(view.phoneSOSField, CheckTextIsNullOrEmpty(user->phoneNumber));
                // A field whose text did not change told nobody: the values follow the fields.
                pod.Address = SOSLayout::TextOf(view.AddressSOSField);
                pod.Province = SOSLayout::TextOf(view.provinceSOSField);
                pod.Detail = SOSLayout::TextOf(view.detailSOSField);
                pod.PhoneNumber = SOSLayout::TextOf(view.phoneSOSField);
                // The checks are set after the fields, because SetField may have run the handlers
                // and left other results behind. A profile with a valid number and no address ends
                // with message false, telephone true, province false and address true, so submit
                // stays held back until the message and province are filled in.
                pod.IsAllFieldValidated.SetValue(false);
                pod.ResetDataValidate();
                pod.ValidateAddress(pod.Address);
                // An empty number keeps the false that the reset has just given it.
                if (!pod.PhoneNumber.empty()) {
                    // The profile's number still has to be one we can call back.
                    pod.ValidatePhoneLength(pod.PhoneNumber, foundation::TextValidate::PHONE_MIN_DIGITS);
                }
                for (const auto* field : {&view.detailSOSField, &view.phoneSOSField, &view.provinceSOSField,
                                          &view.AddressSOSField}) {
                    if (*field) {
                        (*field)->ShowErrorText(true);
                    }
                }
            },
            [](std::exception_ptr error) {
                // The form stays as it was; nothing to show for a read the person did not ask for.
                platform::runtime::Log::Warning("SOS form: the profile could not be read: " +
                                                foundation::BackendErrorExtension::MessageOf(error));
            })
        .AddTo(*this);
}

// Returns the text to put in a field, not a yes or no as the name suggests.
std::string SOSSubmitContactLaterPanelView::CheckTextIsNullOrEmpty(const std::string& text) {
    return SOSText::OrEmpty(text);
}

void SOSSubmitContactLaterPanelView::changeImageButton(platform::runtime::Color sprite) {
    if (SubmitContactLaterIamge) {
        SubmitContactLaterIamge->SetColor(sprite);
    }
}

// Nothing is sent until the person confirms; the empty action for the other button leaves the form
// untouched. The handle is tested because the popup may be answered after the view is gone.
void SOSSubmitContactLaterPanelView::AskToSubmit() {
    Handle<SOSSubmitContactLaterPanelView> self(this);
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("sos_submit_contact_later_header_text"), "",
        [self] {
            if (self) {
                self->SubmitSOS();
            }
        },
        {}, LocalizeManager::GetLocalize("sos_submit_contact_later_confirm_button_text"),
        LocalizeManager::GetLocalize("sos_submit_contact_later_cancel_button_text"));
}

// Also the retry action of the hotline card, so a retry skips the confirmation and sends the
// values the pod holds by then. The loading display goes up before the request starts, and both
// outcomes take it down.
void SOSSubmitContactLaterPanelView::SubmitSOS() {
    auto& loading = foundation::APILoading::Instance();
    loading.ShowAPILoading(true);
    // A copy, so the analytics event names the topic that was sent even if the selection changes
    // before the answer comes.
    const SOSSelectTopicCellPod topic = sosPanelPod->ChosenTopic();
    Handle<SOSSubmitContactLaterPanelView> self(this);
    sosSubmitContactLaterPanelPod->SendSOSSubmit(topic)
        .Subscribe(
            [topic](platform::rx::Unit) {
                // The event and the change of screen wait in the callback given to HideAPILoading,
                // so they are tied to the loading display's end. They need the topic but not the
                // view, which is why self is not captured here.
                foundation::APILoading::Instance().HideAPILoading(true, [topic] {
                    SOSAnalytics::SentAnalyticEvent(topic.HeaderText, SOSType::LeaveMessage);
                    foundation::HomeGraphStateController::Instance().GotoNodeByName(SOSNodes::SUBMIT_STORY_SUCCESS);
                });
            },
            [self](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                platform::runtime::Log::Error("SOS form: the request could not be sent (code " +
                                              std::to_string(SOSText::CodeOf(error)) + ")");
                // The log gets the error's code, while the person gets a message and the two
                // hotlines. The retry tests self again because it runs at a later tap. If it fails
                // too, this handler shows the card once more with the new message.
                if (self && self->hotlineFallback) {
                    self->hotlineFallback->Show(SOSText::Failure("sos_submit_failed_text", error), [self] {
                        if (self) {
                            self->SubmitSOS();
                        }
                    });
                }
            })
        .AddTo(*this);
}

} // namespace help
