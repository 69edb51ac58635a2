// The messenger contacts of the choice of a help method.

#include "tests/help/SOSFixture.h"

#include "help/messenger/SOSContactPanelView.h"

#include <fstream>
#include <map>

namespace help::testing {
namespace {

class SOSContactPanelTest : public SOSFixture {
protected:
    std::string Header() { return sos->sosContactPanelView->header->GetText(); }
    // Chooses the topic as well as returning its name. It goes back to the list first, so it can
    // be called again after another topic was opened.
    std::string TopicName(int id) {
        Go(SOSNodes::SELECT_TOPIC);
        EXPECT_TRUE(Press("Topic" + std::to_string(id)));
        return Panel().ChosenTopic().HeaderText;
    }
};

TEST_F(SOSContactPanelTest, EachTapOpensItsPageAndRecordsItsTypeForTheChosenTopic) {
    Open();
    const std::string study = TopicName(3);
    EXPECT_EQ(Header(), study);
    ASSERT_TRUE(Press("FacebookBlueLinkoutButton"));
    const std::string family = TopicName(4);
    EXPECT_EQ(Header(), family) << "another topic changes the header";
    ASSERT_TRUE(Press("FacebookOrangeLinkoutButton"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/kind-companion/messenger/mental-health-hotline",
                                                "https://example.org/kind-companion/messenger/counselling"}));
    EXPECT_EQ(Events("sos"), (std::vector<std::vector<std::string>>{{"topic_sos=" + study, "type=Psychologist"},
                                                                    {"topic_sos=" + family, "type=LoveCare"}}));
    // The page opens at the tap, but the record may arrive later, so the test pumps frames until
    // both exist.
    ASSERT_TRUE(PumpUntil([&] { return Records().size() == 2; }));
    // Keyed by type, so the result does not depend on the order in which the records are listed.
    std::map<std::string, std::string> topicOfType;
    for (const auto& record : Records()) topicOfType[Text(record, "type")] = Text(record, "topic");
    EXPECT_EQ(topicOfType, (std::map<std::string, std::string>{{"Psychologist", study}, {"LoveCare", family}}));
    EXPECT_TRUE(embedded->GetOutbox().List().empty()) << "a messenger contact asks for no notice";
}

TEST_F(SOSContactPanelTest, APageThatCannotBeOpenedSaysToCallInstead) {
    Open();
    // Called for its effect: the contact buttons belong to a chosen topic.
    TopicName(3);
    // A deployment without the page's address.
    std::ofstream(folder / "backend" / "remote_config_override.json") << R"({"sos_mental_health_messenger_url": ""})";
    // The override counts only after a new fetch. The temporary stream above closes at the end of
    // its statement, so the file is complete by then.
    foundation::RemoteConfigService().FetchDataAsync().Wait();
    ASSERT_TRUE(Press("FacebookBlueLinkoutButton"));
    EXPECT_TRUE(opened.empty());
    const auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    // The dialog has to name the number to call, since the tap itself opened nothing.
    EXPECT_NE(dialogs[0].message.find("1323"), std::string::npos) << dialogs[0].message;
}

} // namespace
} // namespace help::testing
