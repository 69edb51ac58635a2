// The contact-me-later form: its checks as the user types, the confirmation, the stored request
// with its notice, the success panel, and a failed submission that keeps the hotlines in reach.

#include "tests/help/SOSFixture.h"

#include "foundation/input/HeldBackButton.h"
#include "help/call/HotlineFallbackView.h"
#include "help/contactform/SOSSubmitContactLaterPanelView.h"
#include "help/contactform/SOSSuccessSubmitContactLaterPanelView.h"

namespace help::testing {
namespace {

// Each test drives the form by button names and typed text, then judges the result by the current
// node, the stored records, the outbox and the logged events.
class ContactFormTest : public SOSFixture {
protected:
    // Looked up through sos at each call, so the fixture must have built the scene first.
    SOSSubmitContactLaterPanelView& Form() { return *sos->sosSubmitContaceLaterPanelView.Get(); }
    // The form of topic 3 open, from the choice of method.
    void OpenForm(const std::string& citizenID = CITIZEN_ID) {
        // The presses follow the user's own path and each needs the panel that the previous one
        // opened. The topic tapped here is the one the stored request and the event carry later. A
        // failed ASSERT leaves only this helper, and the calling test runs on.
        Open(citizenID);
        Go(SOSNodes::OPEN);
        ASSERT_TRUE(Press("Topic3"));
        ASSERT_TRUE(Press("SubmitStoryButton"));
        ASSERT_EQ(Node(), SOSNodes::SUBMIT_STORY);
    }
    // Reads the state that the field checks switch. A held-back button still answers a tap,
    // through the separate event of HeldBackButton.
    bool CanSubmit() { return FindButton("SubmitContactLaterButton")->Interactable(); }
    std::string FieldText(const platform::runtime::Handle<foundation::RegistField>& field) {
        return field->inputField->GetText();
    }
    // Leaves the telephone and the address as they are, so the number prefilled from the profile
    // counts as given unless a test types another.
    void Fill(const std::string& detail, const std::string& province) {
        Type(Form().detailSOSField, detail);
        Type(Form().provinceSOSField, province);
    }
    // Taps submit and answers the confirmation with label.
    void Submit(const std::string& answer) {
        ASSERT_TRUE(Press("SubmitContactLaterButton"));
        // Exactly one dialog must be open before it is indexed and answered; a dialog left over
        // from an earlier step would fail here instead of taking the answer.
        ASSERT_EQ(Dialogs().size(), 1u);
        EXPECT_EQ(Dialogs()[0].title, L("sos_submit_contact_later_header_text"));
        ASSERT_TRUE(PressDialog(answer));
    }
};

// An untouched form is already invalid, since message and province are empty, but it says so only
// through the button. The error lines wait for typing or for a tap on the held-back button, and
// that tap marks just the fields that fail: the prefilled telephone stays unmarked.
TEST_F(ContactFormTest, TheFormOpensFromTheProfileWithNoErrorLineAndHeldBack) {
    OpenForm();
    EXPECT_EQ(FieldText(Form().phoneSOSField), "0812345678");
    EXPECT_EQ(FieldText(Form().AddressSOSField), "") << "the profile's \"-\" is no address";
    for (auto* field : {&Form().detailSOSField, &Form().phoneSOSField, &Form().provinceSOSField, &Form().AddressSOSField}) {
        EXPECT_FALSE(ErrorShown(*field));
    }
    EXPECT_FALSE(CanSubmit());
    // A tap on the held-back button says which fields hold it back.
    foundation::HeldBackButton::Of(*FindButton("SubmitContactLaterButton")).OnHeldBackTap().Invoke();
    EXPECT_TRUE(ErrorShown(Form().detailSOSField));
    EXPECT_TRUE(ErrorShown(Form().provinceSOSField));
    EXPECT_FALSE(ErrorShown(Form().phoneSOSField));
}

// All rows run on one open form, so each row types all four fields again; otherwise a value from
// the row before would decide the result.
TEST_F(ContactFormTest, EveryFieldIsCheckedAsItIsTyped) {
    OpenForm();
    struct Case {
        const char* name;
        std::string detail, phone, province, address;
        bool submit;
        bool phoneError;
    };
    // Message and province must be given and free of control characters and direction marks, the
    // address may stay empty, and the telephone needs nine or ten digits from 0. Each bad row
    // breaks one rule only: "08-1234567" has ten characters and starts with 0, so nothing but the
    // hyphen can fail it.
    const Case cases[] = {
        {"all given", "เครียดมาก", "0812345678", "เชียงใหม่", "", true, false},
        {"no message", "", "0812345678", "เชียงใหม่", "", false, false},
        {"no province", "เครียดมาก", "0812345678", "", "", false, false},
        {"nine digits", "เครียดมาก", "021234567", "เชียงใหม่", "", true, false},
        {"eight digits", "เครียดมาก", "08123456", "เชียงใหม่", "", false, true},
        {"not from 0", "เครียดมาก", "1812345678", "เชียงใหม่", "", false, true},
        {"not digits", "เครียดมาก", "08-1234567", "เชียงใหม่", "", false, true},
        {"no phone", "เครียดมาก", "", "เชียงใหม่", "", false, true},
        {"a control character", "เครียด\x01มาก", "0812345678", "เชียงใหม่", "", false, false},
        {"a hidden direction mark", "เครียดมาก", "0812345678", "เชียง\u202Eใหม่", "", false, false},
        {"an address", "เครียดมาก", "0812345678", "เชียงใหม่", "12 ถนนห้วยแก้ว", true, false},
    };
    for (const Case& c : cases) {
        Fill(c.detail, c.province);
        Type(Form().phoneSOSField, c.phone);
        Type(Form().AddressSOSField, c.address);
        EXPECT_EQ(CanSubmit(), c.submit) << c.name;
        // Checked apart from the button, so that a row held back by another field does not put the
        // blame on the telephone.
        EXPECT_EQ(ErrorShown(Form().phoneSOSField), c.phoneError) << c.name;
    }
}

TEST_F(ContactFormTest, AProfileTelephoneOfDashLeavesTheFieldEmptyAndInvalid) {
    Open();
    // The form reads the profile afresh each time it opens.
    embedded->Store().Merge("users/" + uid, {{"phoneNumber", platform::backend::Value("-")}});
    Go(SOSNodes::OPEN);
    ASSERT_TRUE(Press("Topic3"));
    ASSERT_TRUE(Press("SubmitStoryButton"));
    EXPECT_EQ(FieldText(Form().phoneSOSField), "");
    Fill("เครียดมาก", "เชียงใหม่");
    // Message and province are good here, so the empty telephone alone holds the button back.
    EXPECT_FALSE(CanSubmit());
}

TEST_F(ContactFormTest, NoInTheConfirmationSendsNothing) {
    OpenForm();
    Fill("เครียดมาก", "เชียงใหม่");
    Submit(L("sos_submit_contact_later_cancel_button_text"));
    // Storing starts only after the confirmation, so a refusal leaves no record and the form stays
    // open.
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(Node(), SOSNodes::SUBMIT_STORY);
}

TEST_F(ContactFormTest, ASentRequestIsStoredWithItsNoticeThenTheSuccessPanel) {
    OpenForm();
    Fill("ช่วงนี้นอนไม่หลับ", "เชียงใหม่");
    Type(Form().AddressSOSField, "12 ถนนห้วยแก้ว");
    Submit(L("sos_submit_contact_later_confirm_button_text"));
    EXPECT_EQ(Node(), SOSNodes::SUBMIT_STORY_SUCCESS);
    EXPECT_TRUE(Visible("SOSSuccessSubmitContactLaterPanel"));
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    // Only detail, province and address were typed. The names and the number come from the
    // registered profile, and the topic is read from the panel so that its wording can change
    // without touching this test.
    const std::map<std::string, std::string> expected = {
        {"type", "LeaveMessage"}, {"status", "Pending"},      {"detail", "ช่วงนี้นอนไม่หลับ"},
        {"province", "เชียงใหม่"},   {"address", "12 ถนนห้วยแก้ว"}, {"phoneNumber", "0812345678"},
        {"fullName", "Ploy Sukjai"}, {"nickName", "Ploy"},     {"topic", Panel().ChosenTopic().HeaderText},
        {"uid", uid}};
    // Compares the listed keys only; a further field in the record does not fail the test.
    for (const auto& [key, value] : expected) EXPECT_EQ(Text(records[0], key.c_str()), value) << key;
    const auto notices = embedded->GetOutbox().List();
    ASSERT_EQ(notices.size(), 1u);
    // The notice carries the id of the stored record, which ties the two together, so the record
    // has to exist before the notice is asked for.
    EXPECT_NE(notices[0].body.find(records[0].Id()), std::string::npos);
    EXPECT_NE(notices[0].body.find("ความเร่งด่วน: low"), std::string::npos);
    EXPECT_EQ(Events("sos"), (std::vector<std::vector<std::string>>{
                                 {"topic_sos=" + Panel().ChosenTopic().HeaderText, "type=LeaveMessage"}}));
    // Zero means that each showing of the overlay was matched by a hiding; one left over would
    // keep the screen covered.
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
}

TEST_F(ContactFormTest, TheEventWaitsForTheBusyOverlayToGo) {
    OpenForm();
    Fill("เครียดมาก", "เชียงใหม่");
    ASSERT_TRUE(Press("SubmitContactLaterButton"));
    // Pressed through DialogProbe, after which the test pumps the frames itself, in order to stop
    // at the moment when the overlay count reaches 0.
    ASSERT_TRUE(DialogProbe::Press(runtime, L("sos_submit_contact_later_confirm_button_text")));
    ASSERT_TRUE(PumpUntil([&] { return foundation::APILoading::Instance().ShowCount() == 0; }));
    // One frame after the count reached 0 the event is still missing; it appears once the scene
    // has settled.
    runtime.Step();
    EXPECT_TRUE(Events("sos").empty()) << "logged only once the overlay has been hidden";
    Settle();
    EXPECT_EQ(Events("sos").size(), 1u);
}

TEST_F(ContactFormTest, AFailedSubmissionKeepsTheTextAndTheHotlinesAndItsRetryStoresOnce) {
    OpenForm();
    Fill("อยากคุยกับใครสักคน", "ลำปาง");
    // The fault hits the notice alone. The request is stored before it, which is why one record
    // exists although the submission failed.
    embedded->Faults().Set("v1_emailNotification", {std::chrono::milliseconds(0), 14, "unavailable"});
    Submit(L("sos_submit_contact_later_confirm_button_text"));
    EXPECT_EQ(Node(), SOSNodes::SUBMIT_STORY);
    auto& fallback = *Form().hotlineFallback.Get();
    ASSERT_TRUE(fallback.IsShown());
    EXPECT_NE(fallback.messageText->GetText().find("3214"), std::string::npos) << fallback.messageText->GetText();
    Shot("sos_contact_later_failed");
    EXPECT_TRUE(Dialogs().empty()) << "no dialog that only retries stands between the person and the hotlines";
    EXPECT_EQ(FieldText(Form().detailSOSField), "อยากคุยกับใครสักคน");
    EXPECT_EQ(Records().size(), 1u);
    ASSERT_TRUE(FindButton("FormHotlinesAbuseHelp"));
    EXPECT_TRUE(FindButton("FormHotlinesMentalHealth")->IsTappable());

    // The fault has to go before the retry, or the notice would fail again. The record count stays
    // at 1 across the retry, so the same request is not stored twice.
    embedded->Faults().ClearAll();
    ASSERT_TRUE(Press("FormHotlinesRetry"));
    EXPECT_EQ(Node(), SOSNodes::SUBMIT_STORY_SUCCESS);
    EXPECT_EQ(Records().size(), 1u) << "the retry asks only for the notice of the stored record";
    EXPECT_EQ(embedded->GetOutbox().List().size(), 1u);
}

TEST_F(ContactFormTest, AFailedStoreShowsItsCodeAndTheHotlineDials) {
    OpenForm();
    Fill("อยากคุยกับใครสักคน", "ลำปาง");
    // Here the write of the record itself fails, and the card shows another code than after a
    // failed notice: 2014 instead of 3214.
    embedded->Faults().Set("sos", {std::chrono::milliseconds(0), 14, "unavailable"});
    Submit(L("sos_submit_contact_later_confirm_button_text"));
    auto& fallback = *Form().hotlineFallback.Get();
    ASSERT_TRUE(fallback.IsShown());
    EXPECT_NE(fallback.messageText->GetText().find("2014"), std::string::npos);
    // The hotline button on the card has to work while the failure is showing; the link it opens
    // is caught in opened.
    ASSERT_TRUE(Press("FormHotlinesMentalHealth"));
    EXPECT_EQ(opened, (std::vector<std::string>{"tel:1323"}));
}

TEST_F(ContactFormTest, TheSuccessPanelShowsTheUsersRobot) {
    Open();   // registered with the female robot
    // Nothing is submitted and the panel is not opened. The robot is already chosen once the scene
    // is set up, and ActiveSelf reads the flag of each robot object itself.
    auto& success = *sos->sosSuccessSubmitContactLaterPanelView.Get();
    EXPECT_TRUE(success.femaleRobot->ActiveSelf());
    EXPECT_FALSE(success.maleRobot->ActiveSelf());
}

} // namespace
} // namespace help::testing
