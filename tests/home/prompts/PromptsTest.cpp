// The robot's prompts: each single-button prompt shown exactly while its suggestion is offered,
// with its line and, 2 s later, its halo; its tap logging the interaction, starting the cool-down,
// moving to the feature's nodes and asking for the robot's points once. The two-choice prompt's
// advice choice opening its article, and a missing article leaving its list on the screen.

#include "tests/home/prompts/PromptsFixture.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "home/tutorial/TutorialScreens.h"
#include "platform/runtime/Scene.h"

namespace {

using PromptsTest = PromptsFixture;

} // namespace

// All seven prompts run one after another in the same scene, so each pass first goes back to the
// home section and clears what the previous tap left behind.
TEST_F(PromptsTest, EachSingleButtonPromptSpeaksLeadsToItsFeatureAndAwardsOnce) {
    const std::string uid = NewUser("prompts@example.com", foundation::BotGender::Female);
    AtRest();
    RecordNodes();
    struct Case {
        // A reference, not a copy: the plans have to outlive this table.
        const home::PromptPlan& plan;
        const char* button;
        const char* coolDownKey; // none for the prompts without a cool-down
        // Each of these has to turn up among the recorded nodes; their order and any further nodes
        // are not checked.
        std::vector<const char*> expectedNodes;
        int32_t points;
    };
    using home::PersonalizePod;
    const Case cases[] = {
        {home::BotAskGoToRewardView::PLAN, "Reward", PersonalizePod::SAVE_PERSONALIZE_OPEN_REWARD, {"Home/Reward/Show"}, 2},
        {home::BotAskGoToAdviceView::PLAN, "Advice", PersonalizePod::SAVE_PERSONALIZE_OPEN_ADVICE,
         {"Home/Stats/Show", "AdviceEnter/Stats/Enter"}, 2},
        {home::BotAskGoToQuizFormView::PLAN, "QuizForm", PersonalizePod::SAVE_PERSONALIZE_OPEN_QUIZ_FORM,
         {"Quiz/QuizFormCategoryPanel/Open"}, 2},
        {home::BotAskGoToQuizChatView::PLAN, "QuizChat", PersonalizePod::SAVE_PERSONALIZE_OPEN_QUIZ_CHAT,
         {"Quiz/QuizSituationsPanel/Open"}, 2},
        {home::AskForDoMoodView::PLAN, "AskForDoMood", nullptr, {"Home/Mood/Show"}, 2},
        {home::BotAskGoResumeQuizFormView::PLAN, "ResumeQuizForm", nullptr, {"Quiz/QuizFormCategoryPanel/Open"}, 0},
        {home::BotAskGoResumeQuizTestView::PLAN, "ResumeQuizTest", nullptr, {"Quiz/QuizTestListPanel/Open"}, 0},
    };
    for (const Case& c : cases) {
        const std::string name = home::PERSONALIZE_STATE_NAMES.Of(c.plan.state).data();
        Home().ChangeState(home::HomeState::Home);
        Settle();
        foundation::AnalyticsService::Instance().ClearRecentEvents();
        // Without the old entry, a value found after the tap can only have been written during
        // this pass.
        if (c.coolDownKey) platform::prefs::Preferences::Default().DeleteKey(c.coolDownKey);
        // The questionnaire prompt and its resume prompt lead to the same node, so a leftover
        // entry would let the later one pass without moving at all.
        nodes.clear();
        // Read anew for each prompt, because the awards add up over the loop.
        const int32_t before = StoredPoint(uid);

        Personalize().ChangeState(c.plan.state);
        runtime.Step();
        // Looks at every button, not just the offered one. Both references point into the same
        // array, so comparing addresses tells whether this is the prompt on offer.
        for (const Case& other : cases) {
            EXPECT_EQ(Visible(home::PromptsBuilder::CATEGORY, other.button), &other == &c) << name << " / " << other.button;
        }
        EXPECT_EQ(Bubble().Text.Value(), foundation::LocalizeManager::GetLocalize(c.plan.textKey)) << name;
        EXPECT_EQ(Bubble().TextCurrentBubblePanelState.Value(), home::TextBubblePanelState::Open) << name;
        auto* button = FindButton(home::PromptsBuilder::CATEGORY, c.button);
        ASSERT_NE(button, nullptr) << name;
        // The view sits on the parent of the button's object. The pointer is kept past the tap to
        // check that the halo stops as well.
        auto* prompt = dynamic_cast<home::SingleButtonPromptView*>(
            button->GetSceneObject().Parent()->GetComponent<home::SingleButtonPromptView>());
        ASSERT_NE(prompt, nullptr);
        // 1900 ms and then 200 ms more put the two checks at about 1.9 s and 2.1 s, either side of
        // the halo's two-second wait.
        runtime.AdvanceMillis(1900);
        runtime.Step();
        EXPECT_FALSE(prompt->IsEffectPlaying()) << name << ": before two seconds";
        runtime.AdvanceMillis(200);
        runtime.Step();
        EXPECT_TRUE(prompt->IsEffectPlaying()) << name << ": after two seconds";

        ASSERT_TRUE(Press(home::PromptsBuilder::CATEGORY, c.button)) << name;
        Settle();
        EXPECT_EQ(Personalize().personalizeState.Value(), PersonalizeState::None) << name;
        EXPECT_FALSE(Visible(home::PromptsBuilder::CATEGORY, c.button)) << name;
        EXPECT_FALSE(prompt->IsEffectPlaying()) << name;
        const auto events = Interactions();
        // Exactly one event, so a tap logged twice fails too. The size is asserted first because
        // the next line reads element 0.
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_EQ(events[0].parameters, (std::vector<foundation::AnalyticParameter>{{"type", name}})) << name;
        if (c.coolDownKey) {
            EXPECT_FALSE(platform::prefs::Preferences::Default().GetString(c.coolDownKey, "").empty()) << name;
        }
        EXPECT_NE(Home().homeState.Value(), home::HomeState::Home) << name;
        for (const char* node : c.expectedNodes) EXPECT_TRUE(Entered(node)) << name << ": " << node;
        // The difference catches an award paid twice, which would give 4, and any points for the
        // resume prompts, which expect 0.
        EXPECT_EQ(StoredPoint(uid) - before, c.points) << name;
        if (c.points) Shot("prompt_award_" + name);
    }
    // Taking the two resume prompts, the last rows of the table, shuts their flags, so neither is
    // suggested again in this run.
    EXPECT_FALSE(Personalize().isCanGoResumeQuizForm);
    EXPECT_FALSE(Personalize().isCanGoResumeQuizTest);
    EXPECT_EQ(Home().homeActionState.Value(), home::HomeActionState::None);
}

TEST_F(PromptsTest, TheAdviceChoiceOpensItsArticleAndTheBubbleClosesWithThePrompt) {
    NewUser("choice.advice@example.com", foundation::BotGender::Male);
    AtRest();
    RecordNodes();
    Personalize().ChangeState(PersonalizeState::SOSAndAdvice);
    runtime.Step();
    EXPECT_EQ(Choices().CurrentButtonTextBubbleState.Value(), home::ButtonTextBubblePanelState::Open);
    // The wording is written out here and not looked up by key, so a changed translation fails
    // this test.
    EXPECT_EQ(Choices().CurrentLeftChoiceText.Value(), "จัดการ อารมณ์เศร้า");
    EXPECT_EQ(Choices().CurrentRightChoiceText.Value(), "ต้องการรับ คำปรึกษา");
    Shot("prompt_sos_and_advice");
    // First way to close the bubble: the suggestion is withdrawn without a choice. It is then
    // offered again for the second way, the choice itself.
    Personalize().ChangeState(PersonalizeState::None);
    runtime.Step();
    EXPECT_EQ(Choices().CurrentButtonTextBubbleState.Value(), home::ButtonTextBubblePanelState::Close);

    Personalize().ChangeState(PersonalizeState::SOSAndAdvice);
    runtime.Step();
    foundation::AnalyticsService::Instance().ClearRecentEvents();
    (*Choices().CurrentLeftChoiceAction.Value())();
    Settle(4);
    EXPECT_EQ(Interactions().size(), 1u);
    EXPECT_EQ(Choices().CurrentButtonTextBubbleState.Value(), home::ButtonTextBubblePanelState::Close);
    EXPECT_TRUE(Entered("Home/Stats/Show"));
    EXPECT_TRUE(Entered("Advice/AdviceDetailPanel/Enter"));
    auto& advice = foundation::PodProvider::Instance().Get<help::AdvicePanelPod>();
    // Stops the test before the next line would dereference an empty selection.
    ASSERT_TRUE(advice.GetCurrentSelectAdvice());
    EXPECT_EQ(advice.GetCurrentSelectAdvice()->id, home::BotAskGoToSOSAndAdviceView::ADVICE_ID);
    // The two-choice prompt uses up the same flag as the plain advice prompt, so neither choice
    // leaves advice open to be suggested right after.
    EXPECT_FALSE(Personalize().isCanGoAdvice);
    // The loading overlay counts how often it is shown; a count above zero would mean that a step
    // left it on the screen.
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
}

TEST_F(PromptsTest, AMissingArticleLeavesTheCategoryListOnTheScreen) {
    // Removed before the user exists and the scene loads, so no earlier read can already hold the
    // article.
    embedded->Store().Delete("adviceCategories/stress/advices/reach_out");
    NewUser("choice.missing@example.com", foundation::BotGender::Female);
    AtRest();
    RecordNodes();
    Personalize().ChangeState(PersonalizeState::SOSAndAdvice);
    runtime.Step();
    (*Choices().CurrentLeftChoiceAction.Value())();
    Settle(4);
    EXPECT_TRUE(Entered("Advice/AdvicePanel/Enter"));
    EXPECT_FALSE(Entered("Advice/AdviceDetailPanel/Enter"));
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
}

TEST_F(PromptsTest, TheMoodPromptOffersTheDiaryTutorialOnlyWhileUnseen) {
    NewUser("prompt.tutorial@example.com", foundation::BotGender::Male);
    AtRest();
    // The order matters: the first pass shows the tutorial and closes it, which is what makes it
    // seen for the second.
    for (bool seen : {false, true}) {
        Offer(PersonalizeState::AskForDoMood);
        ASSERT_TRUE(Press(home::PromptsBuilder::CATEGORY, "AskForDoMood")) << seen;
        Settle();
        EXPECT_EQ(Visible(home::TutorialScreens::CATEGORY, home::TutorialScreens::PANEL), !seen) << seen;
        EXPECT_EQ(Home().homeActionState.Value(), home::HomeActionState::None);
        if (!seen) {
            Shot("prompt_mood_tutorial");
            // Has to be closed here, or the panel would still be visible in the second pass, where
            // it is expected to be gone.
            ASSERT_TRUE(Press(home::TutorialScreens::CATEGORY, home::TutorialScreens::CLOSE_BUTTON));
        }
    }
}

// The points popup opens for what the award paid; an award capped to nothing shows none.
TEST_F(PromptsTest, ThePointsPopupShowsForAPaidAwardAndNotForNothing) {
    const std::string uid = NewUser("prompt.popup@example.com", foundation::BotGender::Female);
    AtRest();
    const int32_t before = StoredPoint(uid);
    Offer(PersonalizeState::Advice);
    ASSERT_TRUE(Press(home::PromptsBuilder::CATEGORY, "Advice", false));
    ASSERT_TRUE(PumpUntilPopup());
    EXPECT_EQ(StoredPoint(uid), before + 2);
    Shot("prompt_points_popup");
    // The popup has to be gone before the second half, as PumpUntilPopup() returns true at once
    // for one that is still open.
    ASSERT_TRUE(Press(points::RecievedPointPanelBuilder::BUTTON_CATEGORY, points::RecievedPointPanelBuilder::CONFIRM_BUTTON));
    Settle();

    // Clears the stored cool-down, so it cannot be the reason why the second tap pays nothing.
    platform::prefs::Preferences::Default().DeleteKey(home::PersonalizePod::SAVE_PERSONALIZE_OPEN_ADVICE);
    Offer(PersonalizeState::Advice);
    ASSERT_TRUE(Press(home::PromptsBuilder::CATEGORY, "Advice", false));
    // A false result takes the full wait: 120 frames with a 5 ms sleep each, at least 600 ms for a
    // popup to appear.
    EXPECT_FALSE(PumpUntilPopup()) << "the day's advice points are paid already";
    EXPECT_EQ(StoredPoint(uid), before + 2);
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
}

TEST_F(PromptsTest, AFailedAwardsRetryAsksAgainAndPaysOnce) {
    const std::string uid = NewUser("prompt.retry@example.com", foundation::BotGender::Male);
    AtRest();
    const int32_t before = StoredPoint(uid);
    // Set before the tap, so the award request itself fails. The prompt's tap is still accepted
    // and the failure shows up as a dialog.
    connection->failFunctions = true;
    Offer(PersonalizeState::Reward);
    ASSERT_TRUE(Press(home::PromptsBuilder::CATEGORY, "Reward"));
    Settle();
    std::vector<SeenDialog> dialogs = DialogProbe::Dialogs(runtime);
    // Asserted, not expected, because the retry below presses a button of dialogs[0].
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_EQ(StoredPoint(uid), before);

    // The backend has to answer again before the dialog's first button is pressed, since that
    // button sends the request anew.
    connection->failFunctions = false;
    ASSERT_TRUE(DialogProbe::Press(runtime, dialogs[0].buttons.front()));
    EXPECT_TRUE(PumpUntilPopup());
    Settle();
    // Two points over the start, not four: the failed attempt paid nothing and the retry paid
    // once.
    EXPECT_EQ(StoredPoint(uid), before + 2);
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
}

// Leaving the scene (a log-out, say) ends a taken prompt's steps and another's halo wait: no node
// is asked of a new scene and no points are asked for.
TEST_F(PromptsTest, APromptsTimersEndWithItsScene) {
    const std::string uid = NewUser("prompt.leave@example.com", foundation::BotGender::Female);
    AtRest();
    RecordNodes();
    const int32_t before = StoredPoint(uid);
    Offer(PersonalizeState::Advice);
    ASSERT_TRUE(Press(home::PromptsBuilder::CATEGORY, "Advice", false));
    // Only the first of the advice prompt's nodes is in yet. The later steps and the award are
    // still pending when the scene is left.
    EXPECT_TRUE(Entered("Home/Stats/Show"));
    // Starts a second kind of timer, the reward prompt's two-second halo wait, so that both kinds
    // are running when the scene goes.
    Personalize().ChangeState(PersonalizeState::Reward);
    runtime.Step();

    // An empty scene: whatever turns up in it later was made by something left over from the old
    // one.
    runtime.Scenes().RegisterScene("Elsewhere", [](platform::runtime::Scene&) {});
    auto load = runtime.Scenes().LoadSceneAsync("Elsewhere");
    ASSERT_TRUE(PumpUntil([&] { return load->IsDone(); }));
    ASSERT_EQ(runtime.Scenes().FindObjectsOfType<home::SingleButtonPromptView>().size(), 0u);
    // Gives leftover timers the time to fire; without it the checks below would pass simply
    // because nothing had run yet.
    Settle(10);
    EXPECT_TRUE(runtime.Scenes().FindObjectsOfType<foundation::HomeGraphStateController>().empty())
        << "a step after the scene went made a navigation hub in the new one";
    EXPECT_EQ(StoredPoint(uid), before);
    EXPECT_LE(foundation::APILoading::Instance().ShowCount(), 0);
}
