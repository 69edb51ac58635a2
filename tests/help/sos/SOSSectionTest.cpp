// The SOS section's root, its navigation words, the built-in topics and the topic screen.

#include "tests/help/SOSFixture.h"

#include "foundation/resources/AssetCatalogue.h"
#include "foundation/resources/FolderAssetCatalogue.h"
#include "help/call/HotlineFallbackView.h"
#include "help/sos/FillPanelGraphRule.h"
#include "help/sos/SOSGraphRule.h"
#include "help/sostopics/SOSSelectTopicCellView.h"
#include "help/sostopics/SOSSelectTopicView.h"
#include "help/sostopics/SelectTopicData.h"
#include "platform/ui/ScrollView.h"

#include <fstream>

namespace help::testing {
namespace {

class SOSSectionTest : public SOSFixture {};

// Every word goes to both rules, and each rule reacts only to the member names of its own state.
// Exact spelling counts: submitstory after SubmitStorySuccess changes nothing, nor does 5,
// although a number could be read as a member's position. Close belongs to both states, so it is
// the one word here that moves both.
TEST(SOSGraphRuleTest, OnlyAnExactMemberNameSetsTheState) {
    accounts::testing::LogLines quiet;
    platform::runtime::Runtime runtime;
    SOSGraphRule sosRule;
    FillPanelGraphRule fillRule;
    sosRule.Init();
    fillRule.Init();
    EXPECT_EQ(sosRule.PanelName, "SOS");
    EXPECT_EQ(fillRule.PanelName, "FillPanel");
    auto& sos = foundation::PodProvider::Instance().Get<SOSPanelPod>();
    auto& fill = foundation::PodProvider::Instance().Get<FillDataPod>();
    struct Case {
        const char* word;
        SOSPanelState sos;
        FillDataPanelState fill;
    };
    // Each word after the previous one: an ignored word leaves the state of the case before.
    const Case cases[] = {
        {"SelectTopic", SOSPanelState::SelectTopic, FillDataPanelState::Close},
        {"SelectMethod", SOSPanelState::SelectMethod, FillDataPanelState::Close},
        {"EmergencyCall", SOSPanelState::EmergencyCall, FillDataPanelState::Close},
        {"SelectMethodCall", SOSPanelState::SelectMethodCall, FillDataPanelState::Close},
        {"SubmitStory", SOSPanelState::SubmitStory, FillDataPanelState::Close},
        {"SubmitStorySuccess", SOSPanelState::SubmitStorySuccess, FillDataPanelState::Close},
        {"submitstory", SOSPanelState::SubmitStorySuccess, FillDataPanelState::Close},
        {"SOSFillDataPanel", SOSPanelState::SubmitStorySuccess, FillDataPanelState::SOSFillDataPanel},
        {"sosfilldatapanel", SOSPanelState::SubmitStorySuccess, FillDataPanelState::SOSFillDataPanel},
        {"RewardFillDataPanel", SOSPanelState::SubmitStorySuccess, FillDataPanelState::RewardFillDataPanel},
        {"5", SOSPanelState::SubmitStorySuccess, FillDataPanelState::RewardFillDataPanel},
        {"", SOSPanelState::SubmitStorySuccess, FillDataPanelState::RewardFillDataPanel},
        {"Close", SOSPanelState::Close, FillDataPanelState::Close},
    };
    for (const Case& c : cases) {
        sosRule.SetState(c.word);
        fillRule.SetState(c.word);
        EXPECT_EQ(sos.CurrentSOSPanelState.Value(), c.sos) << c.word;
        EXPECT_EQ(fill.CurrentFillPanelState.Value(), c.fill) << c.word;
    }
}

TEST(SelectTopicDataListTest, TopicsThatCannotBeShownOrStoredAreLeftOut) {
    accounts::testing::LogLines quiet;
    // Of nine entries two survive. Topic 2 shows that a missing subtitle becomes empty text, while
    // an id given as text, a missing or empty name, a line break in the name, a missing type, a
    // negative id or an entry that is no object drops that entry alone.
    const auto list = SelectTopicDataList::FromJson(R"({"selectTopicDataList": [
        {"id": 1, "name": "ถูกทำร้าย", "subtitle": "โทร 1300", "type": 0},
        {"id": 2, "name": "เศร้า", "type": 1},
        {"id": "3", "name": "id as text", "type": 1},
        {"id": 4, "type": 1},
        {"id": 5, "name": "", "type": 1},
        {"id": 6, "name": "two\nlines", "type": 1},
        {"id": 7, "name": "no type"},
        {"id": -1, "name": "negative", "type": 1},
        "not a topic"]})");
    ASSERT_EQ(list.selectTopicDataList.size(), 2u);
    EXPECT_EQ(list.selectTopicDataList[0], (SelectTopicData{1, "ถูกทำร้าย", "โทร 1300", 0}));
    EXPECT_EQ(list.selectTopicDataList[1], (SelectTopicData{2, "เศร้า", "", 1}));
    // A bad entry is skipped, but a document without a topic array throws, so a caller can tell a
    // broken file from a short list.
    for (const char* malformed : {"", "[]", "{}", R"({"selectTopicDataList": 3})", "{not json"}) {
        EXPECT_THROW(SelectTopicDataList::FromJson(malformed), std::invalid_argument) << malformed;
    }
}

TEST(SelectTopicDataListTest, TheBuiltInListHasTheTopicsTheSectionReliesOn) {
    // Reads the list from the source tree. If the file cannot be opened the text stays empty, and
    // FromJson throws on that, so a moved or renamed file fails the test.
    std::ifstream file(std::string(APP_SOURCE_DIR) + "/assets/text/select_toppic_data_list.json");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto topics = SelectTopicDataList::FromJson(text).selectTopicDataList;
    ASSERT_GE(topics.size(), 3u);
    auto find = [&](int id) {
        return std::find_if(topics.begin(), topics.end(), [id](const SelectTopicData& topic) { return topic.id == id; });
    };
    ASSERT_NE(find(1), topics.end());
    ASSERT_NE(find(2), topics.end()) << "the robot opens topic 2";
    // Both types are needed because the type decides where a pressed topic leads.
    EXPECT_TRUE(std::any_of(topics.begin(), topics.end(), [](const SelectTopicData& t) { return t.type == 0; }));
    EXPECT_TRUE(std::any_of(topics.begin(), topics.end(), [](const SelectTopicData& t) { return t.type == 1; }));
}

TEST_F(SOSSectionTest, ATopicLeadsByItsTypeAndIsTheChosenOne) {
    Open();
    Go(SOSNodes::OPEN);
    EXPECT_EQ(Node(), SOSNodes::SELECT_TOPIC);
    EXPECT_TRUE(Visible("SOSSelectTopicPanel"));
    struct Case {
        int id;
        const char* node;
        SOSPanelState state;
    };
    for (const Case& c : {Case{1, SOSNodes::EMERGENCY_CALL, SOSPanelState::EmergencyCall},
                          Case{3, SOSNodes::SELECT_METHOD, SOSPanelState::SelectMethod}}) {
        Go(SOSNodes::SELECT_TOPIC);
        ASSERT_TRUE(Press("Topic" + std::to_string(c.id))) << c.id;
        EXPECT_EQ(Node(), c.node) << c.id;
        EXPECT_EQ(State(), c.state) << c.id;
        EXPECT_EQ(Panel().ChosenTopic().ID, c.id);
        EXPECT_FALSE(Visible("SOSSelectTopicPanel")) << "a screen goes when its node is left";
    }
    // The loop ends on topic 3, whose node is the choice of method, and that is the screen this
    // press closes; with the cases in another order a different screen would be open here.
    ASSERT_TRUE(Press("MethodClose"));
    EXPECT_EQ(Node(), HOME_NODE);
    EXPECT_EQ(State(), SOSPanelState::Close);
}

TEST_F(SOSSectionTest, TheRobotsWayOpensTheFormOfItsTopicWhateverItsType) {
    Open();
    std::vector<std::string> nodes;
    auto watch = graph->ActiveNodeProperty().AsObservable().Subscribe(
        [&](const platform::graph::GraphNode* node) { nodes.push_back(node ? node->Name() : ""); });
    std::vector<SOSPanelState> states;
    auto stateWatch = Panel().CurrentSOSPanelState.AsObservable().Subscribe([&](SOSPanelState s) { states.push_back(s); });
    // Whatever arrived while subscribing is dropped, so both lists hold only what the calls below
    // cause.
    nodes.clear();
    states.clear();
    sos->OpenSelectTopicAndOpenSubmitLaterPanelByID(99);
    Settle();
    EXPECT_TRUE(nodes.empty()) << "no topic 99: nothing happens";
    sos->OpenSelectTopicAndOpenSubmitLaterPanelByID(1);   // an emergency topic
    Settle();
    // By a press topic 1 would lead to the emergency call. This way goes through the choice of
    // method, recorded as a step of its own, and then to the form, so nodes and states each show
    // two entries in that order.
    EXPECT_EQ(nodes, (std::vector<std::string>{SOSNodes::SELECT_METHOD, SOSNodes::SUBMIT_STORY}));
    EXPECT_EQ(states, (std::vector<SOSPanelState>{SOSPanelState::SelectMethod, SOSPanelState::SubmitStory}));
    EXPECT_EQ(Panel().ChosenTopic().ID, 1);
    EXPECT_TRUE(Visible("SOSSubmitContactLaterPanel"));
    // The subscriptions hold references to the local lists, while the graph and the pod outlive
    // the test body, so they end here.
    watch.Dispose();
    stateWatch.Dispose();
}

TEST_F(SOSSectionTest, TheTopicListIsBackAtItsTopWhenReopened) {
    // More topics than the screen holds.
    std::filesystem::create_directories(folder / "assets" / "text");
    std::string topics = R"({"selectTopicDataList": [)";
    for (int id = 1; id <= 15; ++id) {
        // The comma goes before each topic but the first, as JSON allows none after the last.
        topics += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "name": "เรื่องที่ )" +
                  std::to_string(id) + R"(", "type": 1})";
    }
    std::ofstream(folder / "assets" / "text" / "select_toppic_data_list.json") << topics << "]}";
    // The file is written and the catalogue installed before Open, so that the section finds these
    // fifteen topics instead of the app's own.
    foundation::AssetCatalogue::Instance().Install(std::make_unique<foundation::FolderAssetCatalogue>(folder / "assets"));
    Open();
    Go(SOSNodes::OPEN);
    auto& view = *sos->sosSelectTopicView.Get();
    ASSERT_EQ(view.selectTopicCellViewList.size(), 15u);
    // 0 is the bottom of the list and 1 its top. The same view is kept while the section is
    // closed, so without a reset it would reopen at the bottom.
    view.scrollbar->SetVerticalNormalizedPosition(0);
    Go(SOSNodes::CLOSE);
    Go(SOSNodes::OPEN);
    EXPECT_FLOAT_EQ(view.scrollbar->VerticalNormalizedPosition(), 1);
}

TEST_F(SOSSectionTest, StateLeftByAnEarlierSceneStartsNothing) {
    // The pod exists before the scene does, so this stands for a state left behind by another
    // scene. Opening must put it back to Close, and the six seconds further down give a countdown
    // time to open a call if one had started.
    Panel().SetCurrentSOSPanelState(SOSPanelState::SelectMethodCall);
    Open();
    EXPECT_EQ(State(), SOSPanelState::Close);
    runtime.AdvanceMillis(6000);
    EXPECT_TRUE(opened.empty()) << "no countdown ran for a state nobody entered in this scene";
}

// Without its topics the section still leads to help: the hotlines, said why, and a retry.
TEST_F(SOSSectionTest, WithoutTheTopicListTheHotlinesShow) {
    // The app's assets without the topic list.
    std::filesystem::create_directories(folder / "assets" / "text");
    // Only the folder is there, not the file, so loading the topics fails and no cell is made.
    foundation::AssetCatalogue::Instance().Install(std::make_unique<foundation::FolderAssetCatalogue>(folder / "assets"));
    accounts::testing::LogLines log;
    Open();
    Go(SOSNodes::OPEN);
    auto& view = *sos->sosSelectTopicView.Get();
    EXPECT_TRUE(view.selectTopicCellViewList.empty());
    ASSERT_TRUE(view.hotlineFallback && view.hotlineFallback->IsShown());
    EXPECT_EQ(view.hotlineFallback->messageText->GetText(), L("sos_topic_unavailable_text"));
    Shot("sos_topics_unavailable");
    EXPECT_TRUE(log.Contains("SOS: the topic list could not be loaded"));
    ASSERT_TRUE(Press("TopicHotlinesMentalHealth"));
    EXPECT_EQ(opened, (std::vector<std::string>{"tel:1323"}));
    // The call has been opened by now, while the record may still be on its way, so the test waits
    // for it. Its topic is empty because none could be chosen.
    ASSERT_TRUE(PumpUntil([&] { return Records().size() == 1; }));
    EXPECT_EQ(Text(Records()[0], "type"), "EmergencyCall");
    EXPECT_EQ(Text(Records()[0], "topic"), "");
    EXPECT_EQ(Events("sos"), (std::vector<std::vector<std::string>>{{"topic_sos=", "type=EmergencyCall"}}));

    // The list back in place: the retry makes the cells.
    foundation::AssetCatalogue::Instance().Install(nullptr);
    ASSERT_TRUE(Press("TopicHotlinesRetry"));
    // Seven is the length of the app's own list, found again once the test's catalogue is gone; a
    // topic added there changes this number.
    EXPECT_EQ(view.selectTopicCellViewList.size(), 7u);
    EXPECT_FALSE(view.hotlineFallback->IsShown());
}

} // namespace
} // namespace help::testing
