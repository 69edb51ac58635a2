// The registration form on its screen: each field's validity as the user types, the birthday
// from a Buddhist-era date, the next button, emptying on return to the sign-in panel, and the
// names a Facebook sign-in brings.

#include "RegistrationPanelsFixture.h"

#include "accounts/social/FacebookPod.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/input/FieldLimits.h"
#include "platform/runtime/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace accounts::testing {
namespace {

using foundation::DateTimeExtension;
using foundation::RegistField;

// Starts each test on the registration form and lets the case tables name a field by a short text.
// Field gives the widget and Recorded the value in the registration record, so a test can compare
// what is shown with what would be registered.
class RegisterPanelTest : public RegistrationPanelsFixture {
protected:
    RegisterPanelTest() { GoTo("Login/Register"); }

    // A name other than the five listed gives the province, so a further field needs its own line
    // both here and in Recorded.
    RegistField* Field(const std::string& name) {
        RegisterPanelView& form = Form();
        if (name == "first") return form.firstNameRegisField.Get();
        if (name == "last") return form.lastNameRegisField.Get();
        if (name == "nick") return form.nickNameRegisField.Get();
        if (name == "phone") return form.phoneNumberRegisField.Get();
        if (name == "school") return form.schoolNameRegisField.Get();
        return form.provinceRegisField.Get();
    }
    std::string Recorded(const std::string& name) {
        const RegisterBean& bean = Registration().registerBean;
        if (name == "first") return bean.FirstName;
        if (name == "last") return bean.LastName;
        if (name == "nick") return bean.NickName;
        if (name == "phone") return bean.PhoneNumber;
        if (name == "school") return bean.SchoolName;
        return bean.Province;
    }
    // Leaves the birthday alone and the telephone empty, the least a person can enter and still go
    // on.
    void FillAllValid() {
        for (auto [name, text] : {std::pair{"first", "พลอย"}, std::pair{"last", "Sukjai"}, std::pair{"nick", "Ploy"},
                                  std::pair{"phone", ""}, std::pair{"school", "Triam Udom"},
                                  std::pair{"province", "เชียงใหม่"}}) {
            Type(Field(name), "x");   // a change, so that the handler runs even for ""
            Type(Field(name), text);
        }
    }
    bool NextUsable() { return Form().nextButton->IsTappable(); }
};

TEST_F(RegisterPanelTest, EachFieldIsJudgedAsTypedAndTheRecordFollowsTheText) {
    struct Case {
        const char* field;
        const char* text;
        bool valid;
    };
    // Names take letters of Thai and Latin script, blanks, a hyphen and an apostrophe, but digits
    // of neither script. Three blanks pass as a first name while an empty one fails. A telephone
    // is either empty or a 0 followed by digits, nine or ten in all: 081234567 has nine and
    // passes, 08123456 has eight and fails.
    for (const Case& c : {
             Case{"first", "สมชาย", true},       Case{"first", "Somchai", true},  Case{"first", "", false},
             Case{"first", "Som1", false},        Case{"first", "   ", true},     Case{"first", "Mary-Jane O'Neil", true},
             Case{"last", "ใจดี", true},           Case{"last", "๑๒", false},       Case{"nick", "ต้น", true},
             Case{"nick", "@ton", false},         Case{"school", "โรงเรียนเตรียมอุดมศึกษา", true},
             Case{"school", "", false},           Case{"province", "กรุงเทพมหานคร", true},
             Case{"province", "Bangkok 10", false},
             Case{"phone", "", true},             Case{"phone", "0812345678", true}, Case{"phone", "081234567", true},
             Case{"phone", "08123456", false},    Case{"phone", "812345678", false}, Case{"phone", "0abcdefgh", false},
             Case{"phone", "081234567a", false},  Case{"phone", "081-234567", false},
             // Nothing that hides or reorders text reaches the record as valid.
             Case{"first", "Ploy\n", false},     Case{"nick", "\xE2\x80\xAEyolP", false},
             Case{"school", "Triam\tUdom", false}, Case{"province", "Nan\xC2\x85", false},
         }) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
        Type(Field(c.field), "seed");
        Type(Field(c.field), c.text);
        EXPECT_EQ(ErrorLineShown(Field(c.field)), !c.valid);
        // The record takes the text even when it is invalid, so a filled record does not mean a
        // valid form; the error line and the next button carry that verdict.
        EXPECT_EQ(Recorded(c.field), c.text);
    }
}

TEST_F(RegisterPanelTest, TheNextButtonWaitsForTheSixFieldsButNotTheBirthday) {
    EXPECT_FALSE(NextUsable()) << "an empty form";
    FillAllValid();
    EXPECT_TRUE(NextUsable()) << "no birthday picked, empty telephone";
    EXPECT_EQ(Registration().registerBean.BirthDay, UserBean::MIN_DATE);

    // Four digits are neither empty nor nine or ten, so this optional field alone is enough to
    // turn the button off.
    Type(Field("phone"), "0812");
    EXPECT_FALSE(NextUsable());
    Type(Field("phone"), "0812345678");
    EXPECT_TRUE(NextUsable());

    ASSERT_TRUE(Tap(Form().nextButton.Get()));
    runtime.Step(2);
    EXPECT_EQ(CurrentNode(), "Login/SetPassword") << "an e-mail registration gets the password step";
}

TEST_F(RegisterPanelTest, TheBirthdayIsReadInTheBuddhistEraAndMustBeAYearBack) {
    // The fixture's now: 12 March 2024 (2567), 10:00 local.
    struct Case {
        const char* text;
        std::optional<foundation::DateTime> birthday;   // none: refused, the field emptied
    };
    // The typed year runs 543 ahead of the common era: 2548 - 543 = 2005, and 2563 gives 2020,
    // which has a 29 February. Of the refused dates, 11/3/2567 is yesterday, 12/3/2567 is today
    // and 1/1/2568 lies in the future.
    for (const Case& c : {
             Case{"15/6/2548", DateTimeExtension::MakeDateTime(2005, 6, 15)},
             Case{"12/3/2565", DateTimeExtension::MakeDateTime(2022, 3, 12)},
             Case{"29/2/2563", DateTimeExtension::MakeDateTime(2020, 2, 29)},
             Case{"11/3/2567", std::nullopt},
             Case{"12/3/2567", std::nullopt},
             Case{"1/1/2568", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        // An older birthday is planted so that a refusal has to reset the record to the minimum
        // date, not just leave it alone.
        Registration().registerBean.BirthDay = DateTimeExtension::MakeDateTime(1999, 1, 1);
        Type(Form().birthDayRegisField.Get(), c.text);
        EXPECT_EQ(Registration().registerBean.BirthDay, c.birthday.value_or(UserBean::MIN_DATE));
        EXPECT_EQ(TextOf(Form().birthDayRegisField.Get()), c.birthday ? c.text : "");
        // A refused date brings no error line: the emptied field amounts to no birthday, which the
        // form allows.
        EXPECT_FALSE(ErrorLineShown(Form().birthDayRegisField.Get()));
        // Emptied so that the next case starts from a blank field.
        Type(Form().birthDayRegisField.Get(), "");
    }

    // No date there, or not in the pattern: the record keeps what it had.
    const foundation::DateTime kept = DateTimeExtension::MakeDateTime(2001, 5, 5);
    // The first text means 29 February 2023 (2566 - 543), a day that year does not have.
    for (const char* text : {"29/2/2566", "2005-06-15", "15/6/48x"}) {
        // Set again in each round, so that no case depends on what emptying the field does to the
        // record.
        Registration().registerBean.BirthDay = kept;
        Type(Form().birthDayRegisField.Get(), text);
        EXPECT_EQ(Registration().registerBean.BirthDay, kept) << text;
        Type(Form().birthDayRegisField.Get(), "");
    }
}

TEST_F(RegisterPanelTest, ExactlyThreeHundredSixtyFiveDaysBackTurnsIntoAYearAtFiveFortyNineTwelve) {
    // 1 June 2022 to 1 June 2023 has no 29 February.
    auto at = [](int hour, int minute, int second) {
        // The arguments are local time and the clock runs on universal time, hence the conversion;
        // without it the check would be off by the zone's offset. The clock has to stand still
        // while the field is typed into, as the two checks lie one second apart.
        foundation::DeviceClock::SetClock(foundation::DeviceClock::FixedAt(
            foundation::DeviceClock::ToUniversal(DateTimeExtension::MakeDateTime(2023, 6, 1, hour, minute, second))));
    };
    // A year counts here as 365.2425 days, the mean Gregorian year: 5:49:12 is 20952 seconds, and
    // 20952 / 86400 = 0.2425. From midnight on 1 June 2022 to this moment is 365 days and 5:49:11,
    // one second short.
    at(5, 49, 11);
    Type(Form().birthDayRegisField.Get(), "1/6/2565");
    EXPECT_EQ(Registration().registerBean.BirthDay, UserBean::MIN_DATE);
    EXPECT_EQ(TextOf(Form().birthDayRegisField.Get()), "");

    at(5, 49, 12);
    // The refusal above emptied the field, so the same text is a change again and gets judged
    // anew.
    Type(Form().birthDayRegisField.Get(), "1/6/2565");
    EXPECT_EQ(Registration().registerBean.BirthDay, DateTimeExtension::MakeDateTime(2022, 6, 1));
}

TEST_F(RegisterPanelTest, TheDateButtonOpensThePickerOnTheBirthdayWithoutTheTodayButton) {
    foundation::CalendarController& picker = *Form().calendarController.Get();
    ASSERT_TRUE(Tap(Form().dateButton.Get()));
    runtime.Step(2);
    EXPECT_TRUE(picker.IsOpen());
    // The record holds the minimum date at this point, yet the picker must open on today and not
    // on that date. Only the day is compared, since the clock also carries a time.
    EXPECT_TRUE(DateTimeExtension::IsSameDate(picker.GetSelectedTime(), foundation::DeviceClock::Now())) << "no birthday yet: today";
    EXPECT_FALSE(picker.todayButton->GetSceneObject().ActiveInHierarchy());
    // The picker is tied to the same input field that a person types into.
    EXPECT_EQ(picker.GetTarget(), Form().birthDayRegisField->inputField.Get());
    // Closed and settled first, so that the second tap opens the picker afresh and it takes up the
    // birthday typed in between.
    picker.Close();
    Settle();

    Type(Form().birthDayRegisField.Get(), "15/6/2548");
    ASSERT_TRUE(Tap(Form().dateButton.Get()));
    runtime.Step(2);
    EXPECT_EQ(picker.GetSelectedTime(), DateTimeExtension::MakeDateTime(2005, 6, 15));
}

TEST_F(RegisterPanelTest, BackOnTheSignInPanelTheFormIsEmptyWithoutErrorLines) {
    FillAllValid();
    Type(Form().birthDayRegisField.Get(), "15/6/2548");
    // A digit makes the first name invalid, so that there is an error line to clear as well as
    // texts.
    Type(Field("first"), "1");
    ASSERT_TRUE(ErrorLineShown(Field("first")));

    GoTo("Login/Login");
    // An empty first name is invalid when typed, so emptying the form must not leave that verdict
    // showing.
    for (RegistField* field : {Field("first"), Field("last"), Field("nick"), Field("phone"), Field("school"),
                               Field("province"), Form().birthDayRegisField.Get()}) {
        EXPECT_EQ(TextOf(field), "");
        EXPECT_FALSE(ErrorLineShown(field));
    }
    EXPECT_EQ(Registration().registerBean.BirthDay, UserBean::MIN_DATE);
    EXPECT_EQ(Registration().registerBean.FirstName, "");
    GoTo("Login/Register");
    // Empty texts are not enough: the earlier verdicts must be gone too, or the button would still
    // be on from the filled form.
    EXPECT_FALSE(NextUsable());
}

TEST_F(RegisterPanelTest, AFacebookAccountBringsItsNamesCountsThemValidAndSkipsThePasswordStep) {
    // The fixture already stands on the form, so the test leaves it first; the profile is taken
    // over on entering.
    GoTo("Login/Login");
    // The flag and the profile must both be set before the form is opened again, or there would be
    // nothing to bring over.
    Login().IsRegistedFacebook = true;
    FacebookBean profile;
    profile.first_name = "";   // a profile without a name still counts as valid
    profile.last_name = "Sukjai";
    profile.email = "Ploy@Facebook.example";
    foundation::PodProvider::Instance().Get<FacebookPod>().facebookBean = profile;

    GoTo("Login/Register");
    EXPECT_EQ(TextOf(Field("last")), "Sukjai");
    EXPECT_EQ(Registration().registerBean.Email, "Ploy@Facebook.example") << "as the provider gives it";
    EXPECT_FALSE(ErrorLineShown(Field("first")));
    // The telephone is not among the missing fields, as it is valid when empty.
    EXPECT_FALSE(NextUsable()) << "nickname, school and province still to come";

    for (auto [name, text] : {std::pair{"nick", "Ploy"}, std::pair{"school", "Triam"}, std::pair{"province", "Nan"}}) {
        Type(Field(name), text);
    }
    EXPECT_TRUE(NextUsable());
    ASSERT_TRUE(Tap(Form().nextButton.Get()));
    runtime.Step(2);
    EXPECT_EQ(CurrentNode(), "Login/SelectBot/Facebook");
    EXPECT_EQ(Login().state.Value(), LoginState::SelectBot);

    // Back on the form: the names come again from the profile; the rest stays.
    Type(Field("last"), "Changed");
    // Coming back runs the takeover again, so the typed last name gives way to the profile's,
    // while the nickname, which no profile supplies, is kept.
    GoTo("Login/Register");
    EXPECT_EQ(TextOf(Field("last")), "Sukjai");
    EXPECT_EQ(TextOf(Field("nick")), "Ploy");
    EXPECT_TRUE(NextUsable()) << "every field is valid: the button must not stay off with no line to say why";
    Login().ResetCheckRegisterProvider();
}

// Each field takes what a person would type and no more, counted in characters (a Thai letter
// is three bytes); a provider's long name is cut the same way before it reaches the record.
TEST_F(RegisterPanelTest, FieldsStopAtTheirLimitsInCharacters) {
    using foundation::FieldLimits;
    auto thai = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += "\xE0\xB8\x81";   // ก
        return text;
    };
    struct Case {
        const char* field;
        std::size_t limit;
    };
    for (const Case& c : {Case{"first", FieldLimits::FIRST_NAME}, Case{"last", FieldLimits::LAST_NAME},
                          Case{"nick", FieldLimits::NICK_NAME}, Case{"school", FieldLimits::SCHOOL_NAME},
                          Case{"province", FieldLimits::PROVINCE}}) {
        SCOPED_TRACE(c.field);
        // Twenty letters more than allowed. A limit counted in bytes would stop at about a third
        // of the letters, and the comparison with the full count below would fail.
        Type(Field(c.field), thai(c.limit + 20));
        EXPECT_EQ(Recorded(c.field), thai(c.limit));
        EXPECT_FALSE(ErrorLineShown(Field(c.field)));
    }
    // Twelve digits are cut to ten, which leaves a valid telephone.
    Type(Field("phone"), "081234567890");
    EXPECT_EQ(Recorded("phone"), "0812345678");

    // From here the names come from a profile and not from typing, so the limit and the check for
    // hidden characters have to hold on that path too.
    GoTo("Login/Login");
    Login().IsRegistedFacebook = true;
    FacebookBean profile;
    profile.first_name = thai(FieldLimits::FIRST_NAME * 3);
    profile.last_name = "Sukjai\xE2\x80\xAE";
    foundation::PodProvider::Instance().Get<FacebookPod>().facebookBean = profile;
    GoTo("Login/Register");
    EXPECT_EQ(Registration().registerBean.FirstName, thai(FieldLimits::FIRST_NAME));
    EXPECT_FALSE(ErrorLineShown(Field("first")));
    // A provider's name is not valid whatever it holds: an empty one passes, as the Facebook test
    // shows, but this one does not.
    EXPECT_TRUE(ErrorLineShown(Field("last"))) << "a direction override counts against even a provider's name";
    Login().ResetCheckRegisterProvider();
}

// The next button of an empty form cannot be pressed and looks it; a tap on it brings up the
// lines of the fields that hold it back, and nothing else happens.
TEST_F(RegisterPanelTest, ATapOnTheDisabledNextButtonShowsWhatHoldsItBack) {
    // The taps below enter as raw input at a point on the screen, so an event system has to be
    // there to carry them to the button.
    platform::ui::EventSystem events{runtime};
    Settle();
    auto tapNext = [&] {
        // Aims at the button's centre as it lies on the screen at that moment; the tap is only
        // queued here and takes effect in the frames stepped next.
        runtime.GetInput().QueueTap(platform::ui::RectTransform::Of(Form().nextButton->GetSceneObject()).GetScreenRect().Center());
        runtime.Step(2);
    };
    ASSERT_FALSE(Form().nextButton->Interactable());
    // The button is already off while no line explains why, because untouched fields show no
    // verdict until the tap asks for one.
    for (const char* name : {"first", "last", "nick", "phone", "school", "province"}) {
        EXPECT_FALSE(ErrorLineShown(Field(name))) << name << ": nothing typed yet";
    }
    tapNext();
    EXPECT_EQ(CurrentNode(), "Login/Register");
    for (const char* name : {"first", "last", "nick", "school", "province"}) {
        EXPECT_TRUE(ErrorLineShown(Field(name))) << name;
    }
    EXPECT_FALSE(ErrorLineShown(Field("phone"))) << "an empty telephone is valid";

    FillAllValid();
    ASSERT_TRUE(Form().nextButton->Interactable());
    // The same tap now leads on to the password step, so it is the fields' validity that decides
    // between showing the lines and moving on.
    tapNext();
    EXPECT_EQ(CurrentNode(), "Login/SetPassword");
}

} // namespace
} // namespace accounts::testing
