// The profile panel and its field editor on a home scene: the citizen-ID check, the description
// texts, one-field writes, the birthday through the date picker, and screenshots.

#include "ProfileSettingsFixture.h"

#include "accounts/profile/EditProfileButtonPod.h"
#include "accounts/profile/EditProfileDataPanelPod.h"
#include "accounts/profile/EditProfileDataPanelView.h"
#include "accounts/profile/ProfilePanelPod.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/input/RegistField.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

#include <filesystem>

namespace accounts::testing {
namespace {

using foundation::DateTimeExtension;
using platform::backend::Value;
using platform::backend::ValueMap;

// Needs no scene or account, as the check is a static function of the text alone.
TEST(CitizenIdCheck, ThirteenDigitsEndingInTheCheckDigit) {
    struct Case {
        const char* id;
        bool valid;
    };
    // The first twelve digits are weighted 13 down to 2 and summed, and the check digit is (11 -
    // sum % 11) % 10. The outer % 10 turns 10 into 0 and 11 into 1. For 3100600445566 the sum is
    // 196, the remainder 9 and the expected digit 2, so its final 6 is refused. The Thai digits
    // take three bytes each in UTF-8, 39 bytes for thirteen characters.
    for (const Case& c : {
             Case{"1234567890121", true},    // weighted sum 352, remainder 0, check digit 1
             Case{"1234567890120", false},   // wrong check digit
             Case{"3100600445566", false},
             Case{"1101700203450", true},    // sum 144: (11 - 144 % 11) % 10 = 0
             Case{"1101700203451", false},
             Case{"0000000000001", true},    // sum 0: (11 - 0) % 10
             Case{"123456789012", false},    // twelve characters
             Case{"12345678901210", false},  // fourteen
             Case{"", false},
             Case{"A234567890121", false},   // a letter is not a 0
             Case{"0000000000a01", false},   // would pass if a letter counted as 0
             Case{"000000000000x", false},   // a non-digit check character
             Case{"1234567890-21", false},
             Case{"123456789012 ", false},
             Case{"๑๒๓๔๕๖๗๘๙๐๑๒๑", false}, // Thai digits
         }) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(EditProfileDataPanelPod::IsValidCheckPersonID(c.id), c.valid);
    }
}

class ProfilePanelTest : public ProfileSettingsFixture {
protected:
    // Prepares the record before the home scene opens. The address "-" and the empty phone are two
    // stored forms of a missing value, and the panel has to show both as "-".
    ProfilePanelTest() {
        Result(Repository().UpdateBirthDay(std::string("5/3/2008")));
        Result(Repository().UpdateAddress("-"));
        Result(Repository().UpdatePhoneNumber(""));
        OpenHome();
    }

    // Waits until no loading overlay is counted any more, so that the panel is read after its
    // requests have ended.
    void OpenProfile() {
        GoTo("Profile/Profile/Show");
        PumpUntil([&] { return foundation::APILoading::Instance().ShowCount() <= 0; });
        Settle();
    }
    // Opens the editor the way a user does, from the profile panel through the edit button that
    // belongs to the field. This also sets the chosen field, which decides what a submit writes.
    void Edit(EditProfileState state) {
        OpenProfile();
        platform::ui::Button* edit = nullptr;
        // The buttons are matched by their state and not by position. The pointer stays null if
        // none has the wanted one.
        for (const auto& button : Profile().editProfileButtonViewList) {
            if (button->state == state) edit = button->buttonState.Get();
        }
        ASSERT_TRUE(Tap(edit));
        runtime.Step(2);
        ASSERT_EQ(CurrentNode(), "Profile/ProfileEdit/Show");
        Settle();
    }
    // The state must be one that has a field in the editor, since the pointer is dereferenced
    // unchecked.
    foundation::RegistField& Field(EditProfileState state) { return *Editor().FieldOf(state); }
    // Replaces the whole text in one go, so the field's limits and checks see a paste rather than
    // single key strokes.
    void Type(EditProfileState state, const std::string& text) { Field(state).inputField->SetText(text); }
    // True once the graph is back on the profile panel. When a submission is expected to stay in
    // the editor, tap the button directly instead, as this would wait for a move that does not
    // come.
    bool Submit() {
        if (!Tap(Editor().SubmitButton.Get())) return false;
        return PumpUntil([&] { return CurrentNode() == "Profile/Profile/Show"; });
    }
    std::string Shown(const platform::runtime::Handle<platform::ui::Text>& text) { return text->GetText(); }
    void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        std::string error;
        platform::render::SceneRenderer renderer;
        ASSERT_TRUE(renderer.Snapshot(runtime, "shots/" + name + ".png", 720, 1280, &error)) << error;
    }
};

TEST_F(ProfilePanelTest, TheDescriptionShowsTheStoredRecord) {
    EditProfileButtonPod& editPod = foundation::PodProvider::Instance().Get<EditProfileButtonPod>();
    // Chooses a field beforehand, so that the later check for close proves a reset and not just
    // the initial value.
    editPod.ChangeEditState(EditProfileState::birthday);
    OpenProfile();
    ProfilePanelView& view = Profile();
    EXPECT_EQ(Shown(view.firstNameText), "Ploy");
    // The record holds 5/3/2008 and the panel shows the Buddhist year, 2008 + 543 = 2551.
    EXPECT_EQ(Shown(view.birthdayDateText), "5/3/2551");
    EXPECT_EQ(Shown(view.telNumberText), "-") << "empty phone";
    EXPECT_EQ(Shown(view.addressText), "-") << "stored -";
    EXPECT_EQ(Shown(view.citizenIDText), "-") << "empty citizen ID";
    EXPECT_EQ(Shown(view.schoolText), "Triam Udom");
    EXPECT_EQ(editPod.EditProfileState.Value(), EditProfileState::close) << "opening the description resets the field";
    EXPECT_TRUE(view.descriptionPart->ActiveSelf());
    EXPECT_FALSE(view.editPart->ActiveSelf());
    // MIN_DATE stands for a birthday that was not given, and it must not appear as a real date.
    EXPECT_EQ(ProfilePanelView::BirthdayText(UserBean::MIN_DATE), "-");
    Shot("profile_description");
}

TEST_F(ProfilePanelTest, EachEditWritesOnlyItsFieldAndTheDescriptionShowsIt) {
    // What is typed, stored and shown can differ: an empty citizen ID is stored as "-", while an
    // empty phone is stored empty, yet both are shown as "-".
    struct Case {
        EditProfileState state;
        const char* typed;
        const char* key;
        const char* stored;
        const char* shown;
    };
    // The rows build on each other in one record. The empty citizen ID and phone come after a row
    // that stored a number, so they show that an existing value is really cleared.
    for (const Case& c : {
             Case{EditProfileState::nickName, "พลอยใส", "nickName", "พลอยใส", "พลอยใส"},
             Case{EditProfileState::citizenID, "1234567890121", "citizenID", "1234567890121", "1234567890121"},
             Case{EditProfileState::citizenID, "", "citizenID", "-", "-"},
             Case{EditProfileState::phoneNumber, "0812345678", "phoneNumber", "0812345678", "0812345678"},
             Case{EditProfileState::phoneNumber, "", "phoneNumber", "", "-"},
             Case{EditProfileState::schoolName, "", "schoolName", "-", "-"},
             Case{EditProfileState::address, "99 ถนนสุขุมวิท", "address", "99 ถนนสุขุมวิท", "99 ถนนสุขุมวิท"},
             Case{EditProfileState::lastName, "ใจดี", "lastName", "ใจดี", "ใจดี"},
         }) {
        SCOPED_TRACE(std::string(c.key) + " \"" + c.typed + "\"");
        // Taken before the editor opens and compared after the submit, to catch a write that
        // touches more than the edited field.
        const ValueMap before = StoredUserDocument(uid);
        Edit(c.state);
        EXPECT_TRUE(Field(c.state).GetSceneObject().ActiveSelf()) << "the chosen field shows";
        // Puts a different text in first, so that the typed value is a change even when it is
        // empty or equals what the field was filled with.
        Type(c.state, "x");
        Type(c.state, c.typed);
        ASSERT_TRUE(Submit());
        Settle();
        const ValueMap after = StoredUserDocument(uid);
        EXPECT_EQ(after.at(c.key).AsString(), c.stored);
        // Walks the keys that existed before the edit. A key that has disappeared makes at()
        // throw, which fails the test as well.
        for (const auto& [key, value] : before) {
            if (key != c.key) {
                EXPECT_EQ(after.at(key), value) << key << " changed";
            }
        }
        ProfilePanelView& view = Profile();
        // Picks the text that belongs to the row's state. The last branch takes whatever is left
        // as the last name, so a row with a new state needs its own branch here.
        const platform::runtime::Handle<platform::ui::Text>* text =
            c.state == EditProfileState::nickName      ? &view.nickNameText
            : c.state == EditProfileState::citizenID   ? &view.citizenIDText
            : c.state == EditProfileState::phoneNumber ? &view.telNumberText
            : c.state == EditProfileState::schoolName  ? &view.schoolText
            : c.state == EditProfileState::address     ? &view.addressText
                                                       : &view.lastNameText;
        EXPECT_EQ(Shown(*text), c.shown);
    }
}

TEST_F(ProfilePanelTest, InvalidTextShowsItsErrorAndBlocksSubmit) {
    struct Case {
        EditProfileState state;
        const char* typed;
        bool valid;
    };
    // The phone rows fix the rule from both sides: "012345678" passes with nine digits,
    // "812345678" lacks the leading 0, and "01234" is too short. A first name of spaces passes
    // while an empty one does not. Thai letters, written as bytes, pass in an address, but control
    // characters and the direction override are refused.
    for (const Case& c : {Case{EditProfileState::citizenID, "1234567890120", false},
                          Case{EditProfileState::citizenID, "12345678901a1", false},
                          Case{EditProfileState::citizenID, "1234567890121", true},
                          Case{EditProfileState::phoneNumber, "812345678", false},
                          Case{EditProfileState::phoneNumber, "01234", false},
                          Case{EditProfileState::phoneNumber, "012345678", true},
                          // The registration's check: digits only.
                          Case{EditProfileState::phoneNumber, "081234567a", false},
                          Case{EditProfileState::phoneNumber, "0abcdefgh", false},
                          Case{EditProfileState::address, "99 \xE0\xB8\x96\xE0\xB8\x99\xE0\xB8\x99", true},
                          Case{EditProfileState::address, "99\xE2\x80\xAE Road", false},   // a direction override
                          Case{EditProfileState::address, "99\nRoad", false},
                          Case{EditProfileState::schoolName, "Triam\x7F", false},
                          Case{EditProfileState::nickName, "Ploy\n", false},
                          Case{EditProfileState::firstName, "", false},
                          Case{EditProfileState::firstName, "   ", true},
                          Case{EditProfileState::email, "not-an-address", false}}) {
        SCOPED_TRACE(c.typed);
        Edit(c.state);
        // Makes the next text a change in each row, including the empty first name. Nothing is
        // submitted in this test, so the stored record stays the same for the rows that follow.
        Type(c.state, "seed");
        Type(c.state, c.typed);
        // The error line and the submit button are checked together, because they have to agree:
        // the line shows exactly when the button is off.
        EXPECT_EQ(Field(c.state).errorText->GetSceneObject().ActiveSelf(), !c.valid);
        EXPECT_EQ(Editor().SubmitButton->IsTappable(), c.valid);
        if (c.state == EditProfileState::citizenID && !c.valid) Shot("profile_edit_citizen_id_invalid");
    }
}

// The telephone field saved "0812345678abc": the field takes ten characters, and what it holds
// passes the registration's check or is not saved.
TEST_F(ProfilePanelTest, TheTelephoneTakesOnlyANumberAndOtherFieldsTheirLimits) {
    Edit(EditProfileState::phoneNumber);
    Type(EditProfileState::phoneNumber, "0812345678abc");
    // Thirteen characters were typed and the first ten are kept, which drops "abc" and leaves a
    // number that can be submitted.
    EXPECT_EQ(Field(EditProfileState::phoneNumber).inputField->GetText(), "0812345678");
    ASSERT_TRUE(Submit());
    Settle();
    EXPECT_EQ(StoredUserDocument(uid).at("phoneNumber").AsString(), "0812345678");

    using foundation::FieldLimits;
    std::string address;
    // Appends a Thai letter of three bytes, fifty times more often than the limit allows.
    for (std::size_t i = 0; i < FieldLimits::ADDRESS + 50; ++i) address += "\xE0\xB8\x81";
    Edit(EditProfileState::address);
    Type(EditProfileState::address, address);
    ASSERT_TRUE(Submit());
    Settle();
    // The limit counts characters, not bytes, so 3 * ADDRESS bytes must remain. With a limit of
    // 100, for example, 150 letters or 450 bytes would be cut to 300 bytes, and no letter would be
    // split.
    EXPECT_EQ(StoredUserDocument(uid).at("address").AsString(), address.substr(0, 3 * FieldLimits::ADDRESS));
}

// Only the field being edited is written, so only its check may hold the submit button back:
// a stored value the check refuses neither blocks another field's edit nor passes unmended.
TEST_F(ProfilePanelTest, TheSubmitButtonFollowsTheFieldBeingEdited) {
    // The repository takes the text without the form's check, which is how a refused value gets
    // into the record here.
    Result(Repository().UpdatePhoneNumber("08123abc"));   // saved before the check was mended
    Edit(EditProfileState::phoneNumber);
    // The error shows as soon as the editor opens, before anything is typed, because the value
    // filled in from the record is checked too.
    EXPECT_TRUE(Field(EditProfileState::phoneNumber).errorText->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Editor().SubmitButton->Interactable()) << "the stored value cannot be saved as it is";
    // Needed to deliver the queued tap below. Other tests call the button through Tap, but here a
    // real touch at the button's centre has to be turned away.
    platform::ui::EventSystem events{runtime};
    runtime.GetInput().QueueTap(platform::ui::RectTransform::Of(Editor().SubmitButton->GetSceneObject()).GetScreenRect().Center());
    runtime.Step(2);
    Settle();
    EXPECT_EQ(CurrentNode(), "Profile/ProfileEdit/Show") << "a tap on it writes nothing";
    EXPECT_EQ(StoredUserDocument(uid).at("phoneNumber").AsString(), "08123abc");

    // Leaves the editor without saving, so the refused phone number is still in the record while
    // the nickname is edited.
    GoTo("Profile/Profile/Show");
    Edit(EditProfileState::nickName);
    EXPECT_TRUE(Editor().SubmitButton->Interactable()) << "the phone's check has no say over the nickname";
    Type(EditProfileState::nickName, "ต้นกล้า");
    ASSERT_TRUE(Submit());
    Settle();
    EXPECT_EQ(StoredUserDocument(uid).at("nickName").AsString(), "ต้นกล้า");
}

TEST_F(ProfilePanelTest, TheBirthdayIsPickedInTheBuddhistEraAndStoredGregorian) {
    Edit(EditProfileState::birthday);
    EXPECT_EQ(Field(EditProfileState::birthday).inputField->GetText(), "5/3/2551") << "filled from the record";
    ASSERT_TRUE(Tap(Editor().calendarButton.Get()));
    Settle();
    foundation::CalendarController& picker = *Editor().calendarController.Get();
    ASSERT_TRUE(picker.IsOpen());
    // The field's Buddhist date is turned back for the picker: 2551 - 543 = 2008.
    EXPECT_EQ(picker.GetSelectedTime(), DateTimeExtension::MakeDateTime(2008, 3, 5, 0, 0)) << "opened at the field's date";
    Shot("profile_edit_birthday_picker");
    // The picker works with Gregorian dates, and the field adds the era again: 2007 + 543 = 2550.
    picker.OnDateItemClick(DateTimeExtension::MakeDateTime(2007, 11, 20, 0, 0));
    Settle();
    EXPECT_EQ(Field(EditProfileState::birthday).inputField->GetText(), "20/11/2550");
    ASSERT_TRUE(Submit());
    Settle();
    EXPECT_EQ(Shown(Profile().birthdayDateText), "20/11/2550");
    // The repository's own copy of the record must carry the Gregorian date as well, not the year
    // that was shown.
    EXPECT_EQ(Repository().userBean->birthday, DateTimeExtension::MakeDateTime(2007, 11, 20, 0, 0));

    // A birthday less than a year ago is stored as none.
    Edit(EditProfileState::birthday);
    // 2567 - 543 = 2024, so this is 1 January 2024. Whether it counts as less than a year ago
    // depends on what the app takes as today.
    Type(EditProfileState::birthday, "1/1/2567");
    ASSERT_TRUE(Submit());
    Settle();
    EXPECT_EQ(Shown(Profile().birthdayDateText), "-");
}

TEST_F(ProfilePanelTest, TheOwnAddressCountsAsUsedAndNothingIsWritten) {
    Edit(EditProfileState::email);
    EXPECT_EQ(Field(EditProfileState::email).inputField->GetText(), "ploy@example.com");
    // The unchanged address is refused, yet the graph still returns to the profile panel, so
    // Submit succeeds and the refusal has to be read from the dialog.
    ASSERT_TRUE(Submit());
    Settle();
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, L("register_error_used_email_header_text"));
    EXPECT_EQ(StoredUserDocument(uid).at("email").AsString(), "ploy@example.com");

    Edit(EditProfileState::email);
    // Outer spaces are removed and capitals lowered before the address is stored, so the record
    // and the panel both end up with the plain form.
    Type(EditProfileState::email, " Ploy.New@Example.com ");
    ASSERT_TRUE(Submit());
    Settle();
    EXPECT_EQ(StoredUserDocument(uid).at("email").AsString(), "ploy.new@example.com") << "as sign-in addresses are kept";
    EXPECT_EQ(Shown(Profile().emailText), "ploy.new@example.com");
}

TEST_F(ProfilePanelTest, AFailedWriteShowsTheErrorAndRetriesTheSubmission) {
    Edit(EditProfileState::nickName);
    Type(EditProfileState::nickName, "ต้นกล้า");
    // Makes the write to the users collection fail, after the editor has already loaded what it
    // needs.
    embedded->Faults().Set("users", {std::chrono::milliseconds(0), 14, "unavailable"});
    // Tapped directly because the graph stays in the editor on a failure, and Submit would wait
    // for the profile panel.
    ASSERT_TRUE(Tap(Editor().SubmitButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !DialogProbe::Dialogs(runtime).empty(); }));
    EXPECT_NE(DialogProbe::Dialogs(runtime).back().code.find("9999"), std::string::npos);
    EXPECT_EQ(CurrentNode(), "Profile/ProfileEdit/Show");
    embedded->Faults().ClearAll();
    // The first button is the retry. The fault has to be cleared before it is pressed, and the
    // nickname is not typed again, so the retry must carry the earlier submission.
    ASSERT_TRUE(DialogProbe::Press(runtime, DialogProbe::Dialogs(runtime).back().buttons.front()));
    ASSERT_TRUE(PumpUntil([&] { return CurrentNode() == "Profile/Profile/Show"; }));
    Settle();
    EXPECT_EQ(StoredUserDocument(uid).at("nickName").AsString(), "ต้นกล้า");
}

TEST_F(ProfilePanelTest, SubmittingWithNoFieldChosenWritesNothing) {
    Edit(EditProfileState::nickName);
    // Clears the chosen field while the editor stays open, which leaves a submit button that can
    // be tapped but has nothing to write.
    foundation::PodProvider::Instance().Get<EditProfileButtonPod>().ChangeEditState(EditProfileState::close);
    const ValueMap before = StoredUserDocument(uid);
    ASSERT_TRUE(Tap(Editor().SubmitButton.Get()));
    Settle();
    EXPECT_EQ(CurrentNode(), "Profile/ProfileEdit/Show");
    // Compares the whole document, so a write to some other field would be noticed too.
    EXPECT_EQ(StoredUserDocument(uid), before);
}

} // namespace
} // namespace accounts::testing
