/*
 * Runs the editing of one profile field, from filling the inputs to the write. Entering the
 * ProfileEdit state fills the inputs from the user record, and the state in EditProfileButtonPod
 * decides which input is shown, which check gates the button and which field is written. Typing in
 * a checked input goes from its listener to a stream of EditProfileDataPanelPod, then to
 * errorLines and the submit button. A press reads the text again, converts it to its stored form
 * and, on success, goes to the profile node. Init must run first, since it sets the pod,
 * repository and culture pointers.
 */
#include "accounts/profile/EditProfileDataPanelView.h"

#include "accounts/profile/EditProfileButtonPod.h"
#include "accounts/profile/EditProfileDataPanelPod.h"
#include "accounts/profile/ProfilePanelPod.h"
#include "accounts/profile/ProfilePanelView.h"
#include "accounts/record/UserRepository.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/CultureDateFormat.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/input/HeldBackButton.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/backend/AccountRules.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/Factories.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichInputField.h"

namespace accounts {

namespace rx = platform::rx;
using foundation::FieldLimits;
using foundation::RegistField;

namespace {

// A field or input missing from the scene reads as empty text, the same as an input left blank.
std::string TextOf(RegistField* field) {
    return field && field->inputField ? field->inputField->GetText() : std::string();
}

void SetTextOf(RegistField* field, const std::string& text) {
    if (field && field->inputField) {
        field->inputField->SetText(text);
    }
}

// The stored mark stands for no value: "-" becomes "", so the input opens blank, and "12" stays
// "12".
std::string OrEmpty(const std::string& stored) { return stored == EditProfileDataPanelView::EMPTY_MARK ? "" : stored; }

// The reverse of OrEmpty, for writing: "" becomes "-" and other text passes unchanged.
std::string OrMark(const std::string& typed) { return typed.empty() ? EditProfileDataPanelView::EMPTY_MARK : typed; }

} // namespace

void EditProfileDataPanelView::Init() {
    thCultureInfo = &foundation::CultureDateFormat::ThaiCulture();
    userRepository = &foundation::RepositoryProvider::Instance().Get<UserRepository>();
    editProfileDataPanelPod = &foundation::PodProvider::Instance().Get<EditProfileDataPanelPod>();
    profilePanelPod = &foundation::PodProvider::Instance().Get<ProfilePanelPod>();
    editProfileButtonPod = &foundation::PodProvider::Instance().Get<EditProfileButtonPod>();

    // Each entry into ProfileEdit asks for the record again and refills the inputs, which also
    // drops text left from an edit that was not submitted.
    profilePanelPod->CurrentProfilePanelState.AsObservable()
        .Where([](ProfilePanelState state) { return state == ProfilePanelState::ProfileEdit; })
        .Subscribe([this](ProfilePanelState) { FillAndGetData(); })
        .AddTo(*this);
    if (SubmitButton) {
        SubmitButton->AddListener([this] { SubmitEdit(); });
        // Runs on a tap while the button is held back: the edited field's latest result goes to
        // its error line, so the user can see why nothing was submitted. With close there is no
        // field and nothing happens.
        foundation::HeldBackButton::Of(*SubmitButton.Get()).OnHeldBackTap().AddListener([this] {
            if (RegistField* field = FieldOf(editProfileButtonPod->EditProfileState.Value())) {
                field->ShowErrorText(errorLines.IsValid(field));
            }
        });
    }
    editProfileButtonPod->EditProfileState.AsObservable()
        .Subscribe([this](EditProfileState state) {
            ShowOnly(state);
            UpdateSubmitButton();
        })
        .AddTo(*this);
    AddValidationListeners();
    SubscribeValidation();
    if (calendarButton) {
        calendarButton->AddListener([this] { ShowCalendar(); });
    }
}

// Null for close and also for a state whose scene handle is empty, so the result must be checked
// before it is dereferenced.
RegistField* EditProfileDataPanelView::FieldOf(EditProfileState state) const {
    switch (state) {
    case EditProfileState::firstName: return firstNameField.Get();
    case EditProfileState::lastName: return lastnameField.Get();
    case EditProfileState::nickName: return nicknameField.Get();
    case EditProfileState::birthday: return birthdayField.Get();
    case EditProfileState::email: return emailField.Get();
    case EditProfileState::phoneNumber: return phoneField.Get();
    case EditProfileState::citizenID: return citizenIDField.Get();
    case EditProfileState::address: return addressField.Get();
    case EditProfileState::schoolName: return schoolField.Get();
    case EditProfileState::close: break;
    }
    return nullptr;
}

// Choosing a field activates it without hiding the others. Hiding happens only in close, which
// ProfilePanelView sets when the Profile state is entered, so the edit state is expected to pass
// through close between two fields.
void EditProfileDataPanelView::ShowOnly(EditProfileState state) {
    if (state == EditProfileState::close) {
        // Starts at 1 to pass over close itself; Count() is 10, so i runs from firstName (1) to
        // schoolName (9). The cast needs the enum values to stay consecutive.
        for (std::size_t i = 1; i < EDIT_PROFILE_STATE_NAMES.Count(); ++i) {
            if (RegistField* field = FieldOf(static_cast<EditProfileState>(i))) {
                field->GetSceneObject().SetActive(false);
            }
        }
        return;
    }
    if (RegistField* field = FieldOf(state)) {
        field->GetSceneObject().SetActive(true);
    }
}

void EditProfileDataPanelView::AddValidationListeners() {
    EditProfileDataPanelPod& pod = *editProfileDataPanelPod;
    // Emptiness first, then the pattern, on one stream: the second result stands.
    auto nameLike = [](RegistField* field, const rx::Subject<bool>& stream, std::size_t limit) {
        if (field && field->inputField) {
            field->inputField->OnValueChanged().AddListener([&stream, limit](const std::string& text) {
                EditProfileDataPanelPod::ValidateInput(stream, text);
                EditProfileDataPanelPod::ValidateName(stream, text, limit);
            });
        }
    };
    nameLike(firstNameField.Get(), pod.IsFirstnameValidated, FieldLimits::FIRST_NAME);
    nameLike(lastnameField.Get(), pod.IsLastnameValidated, FieldLimits::LAST_NAME);
    nameLike(nicknameField.Get(), pod.IsNicknameValidated, FieldLimits::NICK_NAME);
    // Unlike the names, these texts may be empty; SubmitEdit then writes the mark.
    auto freeText = [](RegistField* field, const rx::Subject<bool>& stream, std::size_t limit) {
        if (field && field->inputField) {
            field->inputField->OnValueChanged().AddListener([&stream, limit](const std::string& text) {
                EditProfileDataPanelPod::ValidatePlainText(stream, text, limit);
            });
        }
    };
    freeText(addressField.Get(), pod.IsAddressValidated, FieldLimits::ADDRESS);
    freeText(schoolField.Get(), pod.IsSchoolnameValidated, FieldLimits::SCHOOL_NAME);
    if (emailField && emailField->inputField) {
        emailField->inputField->OnValueChanged().AddListener([&pod](const std::string& text) { pod.ValidateEmail(text); });
    }
    if (phoneField && phoneField->inputField) {
        phoneField->inputField->OnValueChanged().AddListener([&pod](const std::string& text) {
            if (text.empty()) {
                // The phone number is optional: an empty text counts as valid without the pattern
                // check.
                pod.IsPhoneNumberValidated.OnNext(true);
            } else {
                pod.ValidatePhoneNumber(text);
            }
        });
    }
    if (citizenIDField && citizenIDField->inputField) {
        citizenIDField->inputField->OnValueChanged().AddListener([&pod](const std::string& text) {
            // Empty is valid here too, and SubmitEdit writes it as "-". Otherwise all thirteen
            // digits must be present, so the result stays false while the number is still being
            // typed.
            pod.IsCitizenIDValidated.OnNext(text.empty() || EditProfileDataPanelPod::IsValidCheckPersonID(text));
        });
    }
}

void EditProfileDataPanelView::SubscribeValidation() {
    EditProfileDataPanelPod& pod = *editProfileDataPanelPod;
    struct Line {
        const rx::Subject<bool>* stream;
        platform::runtime::Handle<RegistField> field;
    };
    // Each stream is paired with the input whose error line it drives; a wrong pairing would show
    // the error under another field and gate the wrong edit. Birthday has no stream and no entry:
    // SubmitEdit tests its text by parsing it.
    for (const Line& line : {Line{&pod.IsFirstnameValidated, firstNameField}, Line{&pod.IsLastnameValidated, lastnameField},
                             Line{&pod.IsNicknameValidated, nicknameField}, Line{&pod.IsEmailValidated, emailField},
                             Line{&pod.IsPhoneNumberValidated, phoneField},
                             Line{&pod.IsCitizenIDValidated, citizenIDField}, Line{&pod.IsAddressValidated, addressField},
                             Line{&pod.IsSchoolnameValidated, schoolField}}) {
        // Follow comes before Subscribe so that errorLines holds the new result by the time
        // UpdateSubmitButton reads it.
        errorLines.Follow(line.field, line.stream->AsObservable(), *this);
        line.stream->Subscribe([this](bool) { UpdateSubmitButton(); }).AddTo(*this);
    }
}

void EditProfileDataPanelView::UpdateSubmitButton() {
    if (!SubmitButton) {
        return;
    }
    // Only the field being edited is written, so only its check holds the button back.
    const EditProfileState state = editProfileButtonPod->EditProfileState.Value();
    foundation::HeldBackButton::Of(*SubmitButton.Get()).SetPressable(errorLines.IsValid(FieldOf(state)));
}

void EditProfileDataPanelView::FillAndGetData() {
    // The subscription is not bound to this component with AddTo, so the callback holds a Handle
    // and does nothing once the view is gone.
    platform::runtime::Handle<EditProfileDataPanelView> self(this);
    editProfileDataPanelPod->GetUserData().Subscribe(
        [self](const std::shared_ptr<UserBean>& user) {
            if (!self || !user) {
                return;
            }
            EditProfileDataPanelView& view = *self.Get();
            SetTextOf(view.firstNameField.Get(), user->firstName);
            SetTextOf(view.lastnameField.Get(), user->lastName);
            SetTextOf(view.nicknameField.Get(), user->nickName);
            // The text has the profile page's own form with the Thai year, for example "5/3/2543"
            // for 5 March 2000, and SubmitEdit parses that form back. The minimum date comes as
            // the mark and leaves the input blank.
            const std::string birthday = ProfilePanelView::BirthdayText(user->birthday);
            SetTextOf(view.birthdayField.Get(), birthday == ProfilePanelView::EMPTY_MARK ? "" : birthday);
            SetTextOf(view.emailField.Get(), user->email);
            SetTextOf(view.phoneField.Get(), OrEmpty(user->phoneNumber));
            SetTextOf(view.citizenIDField.Get(), OrEmpty(user->citizenID));
            SetTextOf(view.schoolField.Get(), OrEmpty(user->schoolName));
            SetTextOf(view.addressField.Get(), user->address);
        },
        // Not reported to the user: the fields keep their texts.
        [](std::exception_ptr) { platform::runtime::Log::Warning("Profile editor: the user record could not be read"); });
}

// The record itself is not used: a successful read only opens the way to the calendar, and a
// failed one hands this method on as the retry. The start date comes from the input, so a date
// chosen but not yet submitted is kept.
void EditProfileDataPanelView::ShowCalendar() {
    editProfileDataPanelPod->GetUserData()
        .Subscribe(
            [this](const std::shared_ptr<UserBean>&) {
                if (!calendarController || !birthdayField || !birthdayField->inputField) {
                    return;
                }
                const std::string text = TextOf(birthdayField.Get());
                std::optional<foundation::DateTime> shown;
                if (!text.empty()) {
                    shown = thCultureInfo->ParseExact(text, DATE_FORMAT);
                }
                // An empty or unparsable text leaves shown without a value, and the calendar opens
                // at the device's current time.
                calendarController->ShowCalendarAtDateTime(shown.value_or(foundation::DeviceClock::Now()),
                                                           birthdayField->inputField.Get());
            },
            [this](std::exception_ptr error) {
                platform::runtime::Handle<EditProfileDataPanelView> self(this);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->ShowCalendar();
                });
            })
        .AddTo(*this);
}

void EditProfileDataPanelView::SubmitEdit() {
    const EditProfileState state = editProfileButtonPod->EditProfileState.Value();
    const std::string typed = TextOf(FieldOf(state));
    std::string value;
    switch (state) {
    case EditProfileState::close: return;
    // The address must be looked up before it is written, so it takes its own path.
    case EditProfileState::email: SubmitEmail(typed); return;
    case EditProfileState::birthday: {
        std::optional<foundation::DateTime> date = thCultureInfo->ParseExact(typed, DATE_FORMAT);
        if (!date) {
            // No date can be read (an empty field): nothing to write.
            platform::runtime::Log::Warning("Profile editor: no birthday to write from \"" + typed + "\"");
            return;
        }
        // The input carries the Thai year and the write the Gregorian one: "5/3/2543" is parsed to
        // 5 March 2000 and goes out as "5/3/2000".
        value = foundation::CultureDateFormat::InvariantCulture().Format(*date, DATE_FORMAT);
        break;
    }
    case EditProfileState::citizenID:
    case EditProfileState::address:
    case EditProfileState::schoolName: value = OrMark(typed); break;
    default: value = typed; break;
    }
    editProfileDataPanelPod->SubmitEdit(value).Subscribe(
        [this](const rx::Unit&) { OnSubmitted(); }, [this](std::exception_ptr error) { OnSubmitFailed(error); })
        .AddTo(*this);
}

// Chains two requests, the first deciding whether the second happens. Both use the same normalised
// address, so what is checked is what is written; a text without a normal form is used as typed.
void EditProfileDataPanelView::SubmitEmail(const std::string& typed) {
    // As the sign-in addresses are kept: trimmed, in small letters.
    const std::string email = platform::backend::AccountRules::NormaliseEmail(typed).value_or(typed);
    EditProfileDataPanelPod* pod = editProfileDataPanelPod;
    userRepository->IsEmailAlreadyRegister(email)
        .SelectMany([pod, email](bool used) -> rx::Observable<rx::Unit> {
            if (!used) {
                return pod->SubmitEdit(email);
            }
            using foundation::LocalizeManager;
            foundation::AlertDialog::ShowConfirmPopup(
                LocalizeManager::GetLocalize("register_error_used_email_header_text"),
                LocalizeManager::GetLocalize("register_error_used_email_desc_text"), {},
                LocalizeManager::GetLocalize("register_error_used_email_confirm_button_text"));
            // A used address writes nothing. This Unit ends the chain after the alert and leads to
            // OnSubmitted, as a completed write does.
            return rx::Return(rx::Unit{});
        })
        .Subscribe([this](const rx::Unit&) { OnSubmitted(); }, [this](std::exception_ptr error) { OnSubmitFailed(error); })
        .AddTo(*this);
}

void EditProfileDataPanelView::OnSubmitted() {
    // When the Profile state is entered again, ProfilePanelView fetches the record anew and sets
    // the edit state back to close.
    foundation::HomeGraphStateController::Instance().GotoNodeByName(PROFILE_NODE);
}

void EditProfileDataPanelView::OnSubmitFailed(std::exception_ptr error) {
    // The dialog may outlive the panel (a scene change): the retry checks the view is still there.
    platform::runtime::Handle<EditProfileDataPanelView> self(this);
    // The e-mail path retries through SubmitEdit too, so the lookup runs again before the write.
    foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
        if (self) self->SubmitEdit();
    });
}

} // namespace accounts
