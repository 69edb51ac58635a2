// The two-choice prompt after a week of bad moods: the SOS choice through the personal-data form
// or straight to topic 2's contact-me-later form (waiting for the topics the section has only just
// started to load), a missing topic leaving the topics on the screen, and the retries of a failed
// advice load and a failed record read doing the work again.

#include "tests/home/prompts/PromptsFixture.h"

#include "foundation/input/RegistField.h"
#include "help/datagate/FillDataPanelView.h"
#include "help/datagate/FillDataScreen.h"
#include "help/sos/SOSLayout.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelPod.h"
#include "foundation/resources/AssetCatalogue.h"
#include "foundation/resources/FolderAssetCatalogue.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* FILLED_CITIZEN_ID = "1101700230708";

class SOSAndAdviceChoiceTest : public PromptsFixture {
protected:
    ~SOSAndAdviceChoiceTest() override { foundation::AssetCatalogue::Instance().Install(nullptr); }

    // A user whose record holds that telephone number and citizen ID, at rest on the home screen.
    std::string StartWith(const std::string& email, const std::string& phone, const std::string& citizenID) {
        const std::string uid = NewUser(email, foundation::BotGender::Female);
        embedded->Store().Merge("users/" + uid, {{"phoneNumber", platform::backend::Value(phone)},
                                                 {"citizenID", platform::backend::Value(citizenID)}});
        Result(Pod().GetUserData(true));
        AtRest();
        RecordNodes();
        return uid;
    }
    void Choose(bool sos) {
        Personalize().ChangeState(PersonalizeState::SOSAndAdvice);
        runtime.Step();
        auto& action = sos ? Choices().CurrentRightChoiceAction : Choices().CurrentLeftChoiceAction;
        ASSERT_TRUE(action.Value());
        (*action.Value())();
        Settle(4);
    }
    bool Shown(const char* screen) { return Visible(help::SOSLayout::CATEGORY, screen); }
    help::SOSPanelPod& SOS() { return foundation::PodProvider::Instance().Get<help::SOSPanelPod>(); }
};

TEST_F(SOSAndAdviceChoiceTest, AFilledRecordLeadsStraightToTopicTwosContactForm) {
    StartWith("choice.filled@example.com", "0812345678", FILLED_CITIZEN_ID);
    // The section has never been open in this scene: its topics load only now.
    Choose(true);
    EXPECT_TRUE(Entered(help::SOSNodes::OPEN));
    EXPECT_TRUE(Entered(help::SOSNodes::SUBMIT_STORY));
    EXPECT_TRUE(Shown("SOSSubmitContactLaterPanel"));
    EXPECT_EQ(SOS().ChosenTopic().ID, home::BotAskGoToSOSAndAdviceView::SOS_TOPIC_ID);
    EXPECT_FALSE(Personalize().isCanGoAdvice) << "the advice cool-down started";
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
    Shot("prompt_sos_contact_form");
}

TEST_F(SOSAndAdviceChoiceTest, ARecordWithoutATelephoneGoesThroughTheFormHeadedSOS) {
    StartWith("choice.form@example.com", "-", FILLED_CITIZEN_ID);
    Choose(true);
    EXPECT_TRUE(Entered(help::SOSNodes::OPEN_FILL_DATA));
    ASSERT_TRUE(Shown(help::FillDataScreen::SCREEN));
    help::FillDataPanelView& form = help::FillDataPanelView::Instance();
    EXPECT_EQ(form.fillData_HeaderText->GetText(), "SOS");
    Shot("prompt_sos_fill_data");

    form.phoneNumberField->inputField->SetText("0812345678");
    form.citizenIDField->inputField->SetText(FILLED_CITIZEN_ID);
    ASSERT_TRUE(Press(help::SOSLayout::CATEGORY, help::FillDataScreen::SUBMIT_BUTTON));
    Settle(4);
    EXPECT_FALSE(Shown(help::FillDataScreen::SCREEN));
    EXPECT_TRUE(Shown("SOSSubmitContactLaterPanel"));
    EXPECT_EQ(SOS().ChosenTopic().ID, home::BotAskGoToSOSAndAdviceView::SOS_TOPIC_ID);
    EXPECT_FALSE(form.HasDoAfterSubmitFormAction());
}

TEST_F(SOSAndAdviceChoiceTest, WithoutTopicTwoTheTopicsStayWithALogLine) {
    // The app's own assets, but a topic list without topic 2.
    std::filesystem::copy(std::filesystem::path(APP_SOURCE_DIR) / "assets", folder / "assets",
                          std::filesystem::copy_options::recursive);
    std::ofstream(folder / "assets" / "text" / "select_toppic_data_list.json")
        << R"({"selectTopicDataList": [{"id": 1, "name": "เรื่องด่วน", "type": 0}, {"id": 3, "name": "อื่น ๆ", "type": 1}]})";
    foundation::AssetCatalogue::Instance().Install(std::make_unique<foundation::FolderAssetCatalogue>(folder / "assets"));
    StartWith("choice.notopic@example.com", "0812345678", FILLED_CITIZEN_ID);
    LogCapture log;
    Choose(true);
    EXPECT_TRUE(Shown("SOSSelectTopicPanel"));
    EXPECT_FALSE(Entered(help::SOSNodes::SUBMIT_STORY));
    EXPECT_EQ(log.Count("no topic has the id 2", platform::runtime::LogLevel::Warning), 1u);
}

TEST_F(SOSAndAdviceChoiceTest, AFailedRecordReadsRetryReadsAgain) {
    const std::string uid = StartWith("choice.read@example.com", "0812345678", FILLED_CITIZEN_ID);
    // No record held, and the backend's is out of reach for the moment.
    const platform::backend::ValueMap record = StoredUserDocument(uid);
    Repository().userBean.reset();
    embedded->Store().Delete("users/" + uid);
    Choose(true);
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_FALSE(Entered(help::SOSNodes::OPEN));

    embedded->Store().Merge("users/" + uid, record);
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs[0].buttons.front()));
    Settle(4);
    EXPECT_TRUE(Shown("SOSSubmitContactLaterPanel"));
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
}

TEST_F(SOSAndAdviceChoiceTest, AFailedAdviceLoadsRetryLoadsAgain) {
    StartWith("choice.load@example.com", "0812345678", FILLED_CITIZEN_ID);
    // An article the reader cannot take makes the category's read fail.
    const std::string broken = "adviceCategories/stress/advices/broken";
    embedded->Store().Merge(broken, {{"title", platform::backend::Value("ไม่ครบ")},
                                     {"status", platform::backend::Value("Published")}});
    Choose(false);
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_TRUE(Entered("Home/Stats/Show"));
    EXPECT_FALSE(Entered("Advice/AdviceDetailPanel/Enter"));

    embedded->Store().Delete(broken);
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs[0].buttons.front()));
    Settle(4);
    EXPECT_TRUE(Entered("Advice/AdviceDetailPanel/Enter"));
    auto& advice = foundation::PodProvider::Instance().Get<help::AdvicePanelPod>();
    ASSERT_TRUE(advice.GetCurrentSelectAdvice());
    EXPECT_EQ(advice.GetCurrentSelectAdvice()->id, home::BotAskGoToSOSAndAdviceView::ADVICE_ID);
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
}

} // namespace
