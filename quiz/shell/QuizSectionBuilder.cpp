/*
 * Builds the quiz section as twelve screens under one root and wires them into the navigation
 * graph. Build makes the screens, stores each view in QuizPanelView and then calls BuildGraph,
 * which adds the nodes. Screens, buttons and nodes are tied together by strings, so a changed name
 * has to match wherever it is used. Entering a screen's node shows that screen and hides the other
 * eleven, so no node needs to know which screen was open before.
 */
#include "quiz/shell/QuizSectionBuilder.h"

#include "platform/graph/Graph.h"
#include "platform/graph/GraphNode.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/chat/QuizChatPanelView.h"
#include "quiz/chat/QuizChatScreen.h"
#include "quiz/chatresult/QuizChatResultScreen.h"
#include "quiz/chatresult/QuizResultPanelView.h"
#include "quiz/formlists/QuizFormCategoryPanelView.h"
#include "quiz/formlists/QuizFormListPanelView.h"
#include "quiz/formlists/QuizFormListScreens.h"
#include "quiz/formquestions/QuizFormQuestionPanelView.h"
#include "quiz/formquestions/QuizFormQuestionScreen.h"
#include "quiz/formresults/QuizFormCategoryResultView.h"
#include "quiz/formresults/QuizFormResultPanelView.h"
#include "quiz/formresults/QuizFormResultScreens.h"
#include "quiz/shell/QuizLayout.h"
#include "foundation/localisation/LocalizedText.h"
#include "quiz/shell/QuizPanelView.h"
#include "quiz/shell/QuizToppicPanelView.h"
#include "quiz/situations/QuizSituationCategoryPanelView.h"
#include "quiz/situations/QuizSituationsScreen.h"
#include "quiz/testlist/QuizTestListPanelView.h"
#include "quiz/testlist/QuizTestListScreen.h"
#include "quiz/testquestions/QuizTestQuestionPanelView.h"
#include "quiz/testquestions/QuizTestQuestionScreen.h"
#include "quiz/testresults/QuizTestResultPanelView.h"
#include "quiz/testresults/QuizTestResultScreen.h"

#include <string>
#include <vector>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

// A card of the topic screen: its heading, a description and the button into that kind of quiz.
struct TopicCardSpec {
    const char* name;
    // Counts from the top of the screen, while headingY and descriptionY below count from the
    // card's inner padding: a headingY of 16 puts the heading at SPACE_XL + 16 inside the card.
    float top;
    float height;
    const char* headingKey;
    float headingY;
    const char* descriptionKey;
    float descriptionY;
    float descriptionHeight;
    const char* button;
    const char* buttonKey;
};

// Gives the description.
platform::ui::Text& TopicCard(SceneObject& screen, const TopicCardSpec& spec) {
    constexpr float PAD = Theme::SPACE_XL;
    SceneObject& card =
        Q::Box(screen, spec.name, {Q::COLUMN, spec.height}, Q::M, spec.top, Theme::CARD, Theme::CARD_RADIUS).GetSceneObject();
    platform::ui::Text& heading = Q::LeftLabel(card, "Heading", Q::L(spec.headingKey), Role::Heading,
                                               {Q::COLUMN - 2 * PAD, 80}, PAD, PAD + spec.headingY);
    heading.SetBold(true);
    platform::ui::Text& description =
        Q::LeftLabel(card, "Description", Q::L(spec.descriptionKey), Role::Body, {Q::COLUMN - 2 * PAD, spec.descriptionHeight},
                     PAD, PAD + spec.descriptionY, Theme::TEXT_SECONDARY);
    // The button is placed from the card's bottom edge and the texts from its top. A smaller
    // height therefore moves the button up towards the description, and the height must leave room
    // for both.
    Q::Pill(card, spec.button, Q::L(spec.buttonKey), Theme::ButtonRole::Primary, Q::COLUMN - 2 * PAD, PAD,
            spec.height - PAD - Theme::PRIMARY_BUTTON_HEIGHT);
    // Returned so that the caller can add components to the text; BuildTopic does so for the chat
    // card and ignores the result for the others.
    return description;
}

// Every screen that Build creates has to be listed here. The nodes take their hide lists from it,
// so a screen left out would stay visible when another node is entered, and also when the section
// closes.
const std::vector<std::string> SCREENS = {QuizSectionBuilder::TOPIC_SCREEN, QuizFormListScreens::CATEGORY_SCREEN,
                                          QuizFormListScreens::LIST_SCREEN, QuizFormQuestionScreen::SCREEN,
                                          QuizFormResultScreens::RESULT_SCREEN, QuizFormResultScreens::CATEGORY_RESULT_SCREEN,
                                          QuizTestListScreen::SCREEN, QuizTestQuestionScreen::SCREEN, QuizTestResultScreen::SCREEN,
                                          QuizSituationsScreen::SCREEN, QuizChatScreen::SCREEN, QuizChatResultScreen::SCREEN};

QuizToppicPanelView& BuildTopic(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, QuizSectionBuilder::TOPIC_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizToppicPanelView>();
    // The title is 240 narrower than the column to leave room for the close button, 200 wide, at
    // the right.
    platform::ui::Text& title =
        Q::LeftLabel(object, "Title", Q::L("quiz_topic_title"), Role::Title, {Q::COLUMN - 240, 96}, Q::M, Q::M + 8);
    title.SetBold(true);
    Q::Pill(object, QuizSectionBuilder::TOPIC_CLOSE_BUTTON, Q::L("quiz_close_button"), Theme::ButtonRole::Secondary, 200,
            Q::W - Q::M - 200, Q::M);
    platform::ui::Text& subtitle = Q::LeftLabel(object, "Subtitle", Q::L("quiz_topic_subtitle"), Role::Body, {Q::COLUMN, 120},
                                                Q::M, Q::M + 130, Theme::TEXT_SECONDARY);
    // The key repeats the one the text was made from; the two must change together to keep naming
    // the same string.
    subtitle.GetSceneObject().AddComponent<foundation::LocalizedText>().key = "quiz_topic_subtitle";

    // One card per kind of quiz: the forms, the life-skill tests under them, the chat quizzes last.
    constexpr float CARD_TOP = 340;
    constexpr float CARD_HEIGHT = 520;
    TopicCard(object, {"FormCard", CARD_TOP, CARD_HEIGHT, "quiz_topic_form_title", 16, "quiz_topic_form_desc", 110, 200,
                       QuizSectionBuilder::TOPIC_FORM_BUTTON, "quiz_topic_form_button"});
    // Each top builds on the card above, so a changed height moves the cards below along. The
    // tests start at 340 + 520 + SPACE_XL, which is 860 + SPACE_XL, and the chat card at 1380 +
    // SPACE_XL + SPACE_L.
    constexpr float TEST_TOP = CARD_TOP + CARD_HEIGHT + Theme::SPACE_XL;
    constexpr float TEST_HEIGHT = 520;
    TopicCard(object, {"TestCard", TEST_TOP, TEST_HEIGHT, "quiz_topic_test_title", 8, "quiz_topic_test_desc", 96, 160,
                       QuizSectionBuilder::TOPIC_TEST_BUTTON, "quiz_topic_test_button"});
    constexpr float CHAT_TOP = TEST_TOP + TEST_HEIGHT + Theme::SPACE_L;
    constexpr float CHAT_HEIGHT = 440;
    TopicCard(object, {"ChatCard", CHAT_TOP, CHAT_HEIGHT, "quiz_topic_chat_title", 8, "quiz_topic_chat_desc", 96, 120,
                       QuizSectionBuilder::TOPIC_CHAT_BUTTON, "quiz_topic_chat_button"})
        .GetSceneObject()
        .AddComponent<foundation::LocalizedText>()
        .key = "quiz_topic_chat_desc";
    // The screen starts hidden; entering the section's opening node shows it.
    screen.Hide(true);
    return view;
}

// A node that shows one quiz screen and hides the others.
platform::graph::GraphNode& ScreenNode(platform::graph::Graph& graph, const std::string& name, const std::string& shown) {
    // The node is returned so that the caller can chain its links. The name in shown should be one
    // of SCREENS, as these are the names the other nodes hide.
    platform::graph::GraphNode& node = graph.AddNode(name);
    node.ShowOnEnter(Q::CATEGORY, shown);
    for (const std::string& screen : SCREENS) {
        // Without this test the node would both show and hide its own screen on entry.
        if (screen != shown) node.HideOnEnter(Q::CATEGORY, screen);
    }
    return node;
}

// Adds the section's nodes and their links. It needs the finished form result view, because the
// category and names of that screen's two buttons are read from the view instead of from
// constants.
void BuildGraph(platform::graph::Graph& graph, const QuizFormResultPanelView& result) {
    const char* Q_ = Q::CATEGORY;
    // Links name their target by string, and some are set before the target is added: the topic
    // node links to the categories, whose node comes after it. These shared strings keep a link
    // and its node spelled alike.
    const std::string topic = QuizSectionBuilder::OPEN_NODE;
    const std::string categories = "Quiz/QuizFormCategoryPanel/Open";
    const std::string forms = "Quiz/QuizFormListPanel/Open";
    const std::string tests = "Quiz/QuizTestListPanel/Open";
    const std::string situations = "Quiz/QuizSituationsPanel/Open";
    // Each of the three topic buttons leads to the first screen of its kind of quiz. Here, as in
    // the nodes below that have an ExitLink, that link goes to the same node as the button that
    // leads one step back or closes.
    ScreenNode(graph, topic, QuizSectionBuilder::TOPIC_SCREEN)
        .LinkOnButton(Q_, QuizSectionBuilder::TOPIC_FORM_BUTTON, categories)
        .LinkOnButton(Q_, QuizSectionBuilder::TOPIC_TEST_BUTTON, tests)
        .LinkOnButton(Q_, QuizSectionBuilder::TOPIC_CHAT_BUTTON, situations)
        .LinkOnButton(Q_, QuizSectionBuilder::TOPIC_CLOSE_BUTTON, QuizSectionBuilder::CLOSE_NODE)
        .ExitLink(QuizSectionBuilder::CLOSE_NODE);
    ScreenNode(graph, categories, QuizFormListScreens::CATEGORY_SCREEN)
        .LinkOnButton(Q_, QuizFormListScreens::CATEGORY_BACK, topic)
        .ExitLink(topic);
    ScreenNode(graph, forms, QuizFormListScreens::LIST_SCREEN)
        .LinkOnButton(Q_, QuizFormListScreens::LIST_BACK, categories)
        .ExitLink(categories);
    // This node gets neither a button link nor an ExitLink here, so nothing set up in this
    // function leads out of it.
    ScreenNode(graph, "Quiz/QuizFormQuestionPanel/Open", QuizFormQuestionScreen::SCREEN);
    // The result's way-out buttons are known by their identities: out to the topics, back to
    // the forms (to the categories when the result was opened from there).
    const std::string& exitCategory = result.buttonQuizCategoryString;
    // Three nodes show the same result screen and differ only in the way back. Opened from the
    // categories, the back button returns there; through the other two nodes it returns to the
    // list of forms. The exit button leads to the topics in all three.
    for (const auto& [node, back] : {std::pair{"Quiz/QuizFormResultPanel/Open", forms},
                                     std::pair{"Quiz/QuizFormResultPanelFromList/Open", forms},
                                     std::pair{"Quiz/QuizFormResultPanelFromCategory/Open", categories}}) {
        ScreenNode(graph, node, QuizFormResultScreens::RESULT_SCREEN)
            .LinkOnButton(exitCategory, result.buttonQuizExitNameString, topic)
            .LinkOnButton(exitCategory, result.buttonQuizBackNameString, back)
            .ExitLink(back);
    }
    ScreenNode(graph, "Quiz/QuizFormCategoryResultPanel/Open", QuizFormResultScreens::CATEGORY_RESULT_SCREEN)
        .LinkOnButton(Q_, QuizFormResultScreens::CATEGORY_RESULT_BACK, categories)
        .ExitLink(categories);
    ScreenNode(graph, tests, QuizTestListScreen::SCREEN).LinkOnButton(Q_, QuizTestListScreen::BACK_BUTTON, topic).ExitLink(topic);
    // The question screen's buttons write the attempt before they leave, so they move in code.
    ScreenNode(graph, "Quiz/QuizTestQuestionPanel/Open", QuizTestQuestionScreen::SCREEN);
    // Back returns to the list of tests and exit skips it, going straight to the topics.
    ScreenNode(graph, "Quiz/QuizTestResultPanel/Open", QuizTestResultScreen::SCREEN)
        .LinkOnButton(Q_, QuizTestResultScreen::BACK_BUTTON, tests)
        .LinkOnButton(Q_, QuizTestResultScreen::EXIT_BUTTON, topic)
        .ExitLink(tests);
    ScreenNode(graph, situations, QuizSituationsScreen::SCREEN)
        .LinkOnButton(Q_, QuizSituationsScreen::BACK_BUTTON, topic)
        .ExitLink(topic);
    // Leaving the chat writes nothing: the save keeps the last situation left with the next button.
    ScreenNode(graph, "Quiz/QuizChatPanel/Open", QuizChatScreen::SCREEN)
        .LinkOnButton(Q_, QuizChatScreen::EXIT_BUTTON, situations)
        .ExitLink(situations);
    // Follows the pattern of the test result: back goes one level up, here to the situations, and
    // exit goes to the topics.
    ScreenNode(graph, "Quiz/QuizResultPanel/Open", QuizChatResultScreen::SCREEN)
        .LinkOnButton(Q_, QuizChatResultScreen::BACK_BUTTON, situations)
        .LinkOnButton(Q_, QuizChatResultScreen::EXIT_BUTTON, topic)
        .ExitLink(situations);
    // Made without ScreenNode, which would need a screen to show. This node hides all twelve, so
    // closing works from whichever screen is open.
    platform::graph::GraphNode& close = graph.AddNode(QuizSectionBuilder::CLOSE_NODE);
    for (const std::string& screen : SCREENS) close.HideOnEnter(Q_, screen);
}

} // namespace

// Creates the screens first and the graph nodes last. The returned panel has all its handles set,
// but its views are not initialised yet: that is left to the caller's Init.
QuizPanelView& QuizSectionBuilder::Build(SceneObject& parent, platform::graph::Graph& graph) {
    SceneObject& root = parent.CreateChild("QuizScreens");
    Theme::Stretch(root);
    auto& panel = root.AddComponent<QuizPanelView>();
    panel.quizToppicPanelView = &BuildTopic(root);
    panel.quizSituationsPanelView = &QuizSituationsScreen::Build(root);
    panel.quizChatPanelView = &QuizChatScreen::Build(root);
    panel.quizResultPanelView = &QuizChatResultScreen::Build(root);
    panel.quizFormCategoryPanelView = &QuizFormListScreens::BuildCategoryScreen(root);
    panel.quizFormListPanelView = &QuizFormListScreens::BuildListScreen(root);
    panel.quizFormQuestionPanelView = &QuizFormQuestionScreen::Build(root);
    // Kept as a reference besides the handle because BuildGraph reads the button identities from
    // it.
    QuizFormResultPanelView& result = QuizFormResultScreens::BuildResultScreen(root);
    panel.quizFormResultPanelView = &result;
    panel.quizFormCategoryResultView = &QuizFormResultScreens::BuildCategoryResultScreen(root);
    panel.quizTestListPanelView = &QuizTestListScreen::Build(root);
    panel.quizTestQuestionPanelView = &QuizTestQuestionScreen::Build(root);
    panel.quizTestResultPanelView = &QuizTestResultScreen::Build(root);
    BuildGraph(graph, result);
    return panel;
}

} // namespace quiz
