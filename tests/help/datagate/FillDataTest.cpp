// The personal-data gate before SOS: who passes it, the form's prefill and checks, its write of
// the whole record against the embedded backend, and what follows a submit or a failure.

#include "tests/help/SOSFixture.h"

#include "accounts/record/UserBean.h"
#include "foundation/input/HeldBackButton.h"
#include "help/call/HotlineFallbackView.h"
#include "help/datagate/FillDataGate.h"

namespace help::testing {
namespace {

// The tests prepare the user's record in the embedded backend, go in through FillDataGate, and
// compare both the backend's document and the held user afterwards.
class FillDataTest : public SOSFixture {
protected:
    FillDataPanelView& Form() { return *fillData; }
    bool CanSubmit() { return FindButton("SubmitDataFillButton")->Interactable(); }
    std::string FieldText(const platform::runtime::Handle<foundation::RegistField>& field) {
        return field->inputField->GetText();
    }
    // A user whose record holds phone and citizenID, at the home screen.
    void OpenWith(const std::string& phone, const std::string& citizenID) {
        Open("");
        // The merge changes these two fields and leaves the rest of the registered profile alone.
        // The forced read after it brings the held user in line with the backend.
        embedded->Store().Merge("users/" + uid, {{"phoneNumber", platform::backend::Value(phone)},
                                                 {"citizenID", platform::backend::Value(citizenID)}});
        Result(Pod().GetUserData(true));
    }
    // Works only with a pair that the gate turns away. With a telephone and a valid ID, OpenSOS
    // goes straight to the section and the check of the node fails.
    void OpenForm(const std::string& phone, const std::string& citizenID) {
        OpenWith(phone, citizenID);
        FillDataGate::OpenSOS();
        Settle();
        ASSERT_EQ(Node(), SOSNodes::FILL_DATA);
    }
    // Reads the document in the backend, not the held user, so it shows what was really written.
    platform::backend::ValueMap Stored() { return StoredUserDocument(uid); }
};

// Needs no scene or backend, since the gate's answer depends on the given user alone.
TEST(FillDataGateTest, ATelephoneAndAValidCitizenIDPass) {
    struct Case {
        const char* phone;
        const char* citizenID;
        bool filled;
    };
    // A "-" counts as missing, although it is not empty. The two thirteen-digit numbers differ
    // only in the check digit: by the Thai ID rule the first twelve digits, weighted 13 down to 2,
    // sum to 352, a multiple of 11, which gives 1, so the number ending in 2 fails.
    for (const Case& c : {Case{"0812345678", "1234567890121", true}, Case{"-", "1234567890121", false},
                          Case{"", "1234567890121", false}, Case{"0812345678", "", false},
                          Case{"0812345678", "-", false}, Case{"0812345678", "1234567890122", false},
                          Case{"0812345678", "123456789012", false}}) {
        accounts::UserBean user;
        user.phoneNumber = c.phone;
        user.citizenID = c.citizenID;
        EXPECT_EQ(FillDataGate::IsDataFilled(&user), c.filled) << c.phone << " / " << c.citizenID;
    }
    // No user at all counts as not filled, not as an error.
    EXPECT_FALSE(FillDataGate::IsDataFilled(nullptr));
}

TEST_F(FillDataTest, TheWayInOpensTheFormHeadedSOSOrTheSectionItself) {
    // The citizen ID is valid, so the missing telephone alone brings up the form.
    OpenWith("-", "1234567890121");
    FillDataGate::OpenSOS();
    Settle();
    EXPECT_EQ(Node(), SOSNodes::FILL_DATA);
    EXPECT_EQ(FillState(), FillDataPanelState::SOSFillDataPanel);
    EXPECT_TRUE(Visible("SOSFillDataPanel"));
    EXPECT_EQ(Form().fillData_HeaderText->GetText(), "SOS");
    ASSERT_TRUE(Press("FillDataClose"));
    // Closing without a submit leads back to the home screen and not on to the section, so the
    // form cannot be skipped by closing it.
    EXPECT_EQ(Node(), HOME_NODE);
    EXPECT_FALSE(Visible("SOSFillDataPanel"));

    // Supplies just the missing number. The same call of OpenSOS now passes the gate and lands on
    // the choice of topic without showing the form.
    embedded->Store().Merge("users/" + uid, {{"phoneNumber", platform::backend::Value("0812345678")}});
    Result(Pod().GetUserData(true));
    FillDataGate::OpenSOS();
    Settle();
    EXPECT_EQ(Node(), SOSNodes::SELECT_TOPIC);
}

TEST_F(FillDataTest, TheFormIsPrefilledAndChecksAsTheUserTypes) {
    OpenForm("-", "");
    // The placeholder "-" is shown as an empty field, so the user does not have to delete it
    // before typing.
    EXPECT_EQ(FieldText(Form().phoneNumberField), "");
    EXPECT_EQ(FieldText(Form().citizenIDField), "");
    EXPECT_FALSE(ErrorShown(Form().phoneNumberField));
    EXPECT_FALSE(ErrorShown(Form().citizenIDField));
    EXPECT_FALSE(CanSubmit());
    struct Case {
        const char* name;
        const char* phone;
        const char* citizenID;
        bool submit;
        bool phoneError;
        bool citizenError;
    };
    // A row expects an error line only under the field that breaks a rule. "08abcdefgh" has the
    // right length and start, so its letters alone make it fail.
    const Case cases[] = {
        {"nine characters from 0", "021234567", CITIZEN_ID, true, false, false},
        {"ten digits", "0812345678", CITIZEN_ID, true, false, false},
        {"not from 0", "1812345678", CITIZEN_ID, false, true, false},
        {"eight characters", "08123456", CITIZEN_ID, false, true, false},
        {"letters", "08abcdefgh", CITIZEN_ID, false, true, false},
        {"twelve-digit ID", "0812345678", "123456789012", false, false, true},
        {"wrong check digit", "0812345678", "1234567890122", false, false, true},
        {"no ID", "0812345678", "", false, false, true},
    };
    // Both fields are typed again for each row, so no value is carried over from the row before.
    for (const Case& c : cases) {
        Type(Form().phoneNumberField, c.phone);
        Type(Form().citizenIDField, c.citizenID);
        EXPECT_EQ(CanSubmit(), c.submit) << c.name;
        EXPECT_EQ(ErrorShown(Form().phoneNumberField), c.phoneError) << c.name;
        EXPECT_EQ(ErrorShown(Form().citizenIDField), c.citizenError) << c.name;
    }
    // The field takes no fourteenth digit.
    Type(Form().citizenIDField, "12345678901210");
    // The text is cut after thirteen digits and not refused: "12345678901210" becomes
    // "1234567890121", which is the valid ID.
    EXPECT_EQ(FieldText(Form().citizenIDField), CITIZEN_ID);
}

TEST_F(FillDataTest, WhatTheRecordHoldsIsCheckedLikeTypedText) {
    OpenForm("-", "");
    struct Case {
        const char* phone;
        const char* citizenID;
        bool submit;
    };
    // The values come from the record and are not typed. They must be judged by the same rules, or
    // a bad stored ID would let the form be submitted unchanged.
    for (const Case& c : {Case{"0812345678", "-", false}, Case{"0812345678", "1234567890122", false},
                          Case{"12", CITIZEN_ID, false}, Case{"0812345678", CITIZEN_ID, true}}) {
        // Each opening reads the record afresh.
        embedded->Store().Merge("users/" + uid, {{"phoneNumber", platform::backend::Value(c.phone)},
                                                 {"citizenID", platform::backend::Value(c.citizenID)}});
        // OpenFillData shows the form whatever the record holds. OpenSOS would pass the last row
        // on to the section, and there would be no button to look at.
        FillDataGate::OpenFillData();
        Settle();
        EXPECT_EQ(CanSubmit(), c.submit) << c.phone << " / " << c.citizenID;
        EXPECT_FALSE(ErrorShown(Form().citizenIDField)) << "no error line at opening";
    }
}

TEST_F(FillDataTest, TheSubmitWritesTheWholeRecordButNeverTheBalanceOrTheTutorials) {
    // The form has to be open before the record changes behind it, so that its own copy is out of
    // date at the submit. Writing that copy whole would undo the credited points and the
    // tutorials.
    OpenForm("-", "");
    // Since the form read the record: the backend credited points and a tutorial was seen.
    const int64_t credited = CreditRegisterBonus();
    // With a credit of 0 the later check of the balance could not tell a kept balance from an
    // overwritten one.
    ASSERT_GT(credited, 0);
    embedded->Store().Merge("users/" + uid, {{"saveTutorial", platform::backend::Value(platform::backend::ValueArray{
                                                                   platform::backend::Value(0), platform::backend::Value(2)})}});
    Type(Form().phoneNumberField, "0899999999");
    Type(Form().citizenIDField, CITIZEN_ID);
    // An emptied optional field is stored as "-" and does not hold the submit back.
    Type(Form().schoolNameField, "");
    ASSERT_TRUE(Press("SubmitDataFillButton"));
    const auto stored = Stored();
    EXPECT_EQ(stored.at("phoneNumber"), platform::backend::Value("0899999999"));
    EXPECT_EQ(stored.at("citizenID"), platform::backend::Value(CITIZEN_ID));
    EXPECT_EQ(stored.at("schoolName"), platform::backend::Value("-"));
    // Not typed in this test: the name from the profile must survive the write of the whole
    // record.
    EXPECT_EQ(stored.at("firstName"), platform::backend::Value("Ploy"));
    EXPECT_EQ(stored.at("point"), platform::backend::Value(credited)) << "the balance is the backend's";
    EXPECT_EQ(stored.at("saveTutorial").AsArray().size(), 2u) << "the tutorials seen stay";
    // The held record is the written one: the next way in passes, and requests carry the number.
    EXPECT_TRUE(FillDataGate::IsDataFilled(Pod().GetUserBean().get()));
    EXPECT_EQ(Node(), SOSNodes::SELECT_TOPIC);
    ASSERT_TRUE(Press("Topic1"));
    // The call request takes its number from the held user, so it shows that the submit renewed
    // that copy as well as the backend's document.
    ASSERT_TRUE(Press("CallButton", false));
    runtime.AdvanceMillis(5100);
    ASSERT_TRUE(PumpUntil([&] { return Records().size() == 1; }));
    EXPECT_EQ(Text(Records()[0], "phoneNumber"), "0899999999");
}

TEST_F(FillDataTest, AStoredActionRunsAfterTheSubmitInsteadOfTheSection) {
    OpenWith("-", "");
    int ran = 0;
    FillDataGate::OpenSOS([&] { ++ran; });
    Settle();
    // The empty function must not replace the action given to OpenSOS, or the submit would forget
    // what the user came for.
    Form().SetDoAfterSubmitFormAction({});
    EXPECT_TRUE(Form().HasDoAfterSubmitFormAction()) << "a null action leaves the stored one";
    Type(Form().phoneNumberField, "0812345678");
    Type(Form().citizenIDField, CITIZEN_ID);
    ASSERT_TRUE(Press("SubmitDataFillButton"));
    EXPECT_EQ(ran, 1);
    // With an action stored, the submit does not change the node; where to go next is left to the
    // action.
    EXPECT_EQ(Node(), SOSNodes::FILL_DATA);
}

TEST_F(FillDataTest, AFailedWriteOrReadSaysSoBesideTheHotlines) {
    OpenForm("-", "");
    Type(Form().phoneNumberField, "0812345678");
    Type(Form().citizenIDField, CITIZEN_ID);
    // One card serves the whole test: the hotlines at opening, then the failed write, then the
    // failed read. Only its message and the retry change.
    auto& card = *Form().hotlineFallback.Get();
    EXPECT_TRUE(card.IsShown()) << "the hotlines are on the form from the start";
    // Set after the form has opened, so the read succeeded and only the write fails.
    embedded->Faults().Set("users", {std::chrono::milliseconds(0), 14, "unavailable"});
    ASSERT_TRUE(Press("SubmitDataFillButton"));
    EXPECT_EQ(Node(), SOSNodes::FILL_DATA);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_NE(card.messageText->GetText().find("9999"), std::string::npos) << card.messageText->GetText();
    Shot("sos_gate_save_failed");
    ASSERT_TRUE(FindButton("FillHotlinesRetry"));
    embedded->Faults().ClearAll();
    // The retry submits what is still in the fields; nothing is typed again.
    ASSERT_TRUE(Press("FillHotlinesRetry"));
    EXPECT_EQ(Node(), SOSNodes::SELECT_TOPIC);

    // This time the fault is set before the form opens, so the read of the record fails.
    embedded->Faults().Set("users", {std::chrono::milliseconds(0), 14, "unavailable"});
    FillDataGate::OpenFillData();
    Settle();
    const std::string readFailed = L("sos_fill_data_read_failed_text");
    // The message must start with the localized text up to its {code} placeholder, since the code
    // is filled in at run time. Calling rfind with position 0 matches at the start only.
    EXPECT_EQ(card.messageText->GetText().rfind(readFailed.substr(0, readFailed.find("{code}")), 0), 0u)
        << card.messageText->GetText();
    ASSERT_TRUE(Press("FillHotlinesAbuseHelp"));
    EXPECT_EQ(opened, (std::vector<std::string>{"tel:1300"}));
}

} // namespace
} // namespace help::testing
