/*
 * Drives the advice section through its real screens: a test opens the scene, enters graph nodes
 * or presses buttons, then compares panel state, visible cells, visited nodes, analytics events
 * and error dialogs. Graph rules turn words into panel states, the states decide which list screen
 * shows, and entering the categories reads them from the embedded store again. Tests change that
 * store or inject faults between steps, so the order of store change, navigation and check
 * matters. Opening comes first in every test, because the helpers read views that exist once the
 * scene is built.
 */
#include "tests/help/AdviceFixture.h"

#include "help/advice/AdviceEnterGraphRule.h"
#include "help/advice/AdviceGraphRule.h"
#include "help/advicelists/AdviceCategoryCellView.h"
#include "help/advicelists/AdviceCellView.h"
#include "help/advicelists/AdviceListPanelView.h"
#include "help/advicelists/AdviceListScreens.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace help::testing {

using platform::backend::Value;

class AdviceSectionTest : public AdviceFixture {
protected:
    // Dereferences the section's list panel without a check, so call it after Open().
    AdviceListPanelView& List() { return *advice->adviceListPanelView.Get(); }
    // The article titles the list shows, top first.
    std::vector<std::string> ShownArticles() {
        // The panel keeps surplus cells in cellList and deactivates them, so the active flag
        // separates shown titles from leftovers. ActiveSelf looks at the cell alone: a hidden
        // panel does not empty this result.
        std::vector<std::string> titles;
        for (auto& cell : List().cellList) {
            if (cell && cell->GetSceneObject().ActiveSelf()) titles.push_back(cell->titleText->GetText());
        }
        return titles;
    }
    std::vector<std::string> ShownCategories() {
        std::vector<std::string> titles;
        // Category cells are searched across the loaded scenes rather than in a list. Cells that
        // are inactive in the hierarchy or have a negative dataIndex are skipped, so after leaving
        // the screen the result does not report hidden cells.
        for (auto* cell : runtime.Scenes().FindObjectsOfType<AdviceCategoryCellView>()) {
            if (cell->GetSceneObject().ActiveInHierarchy() && cell->dataIndex >= 0) titles.push_back(cell->titleText->GetText());
        }
        return titles;
    }
};

TEST_F(AdviceSectionTest, TheRulesTakeExactlyTheStateNamesOfTheirPanels) {
    Open();
    AdviceGraphRule panel;
    panel.Init();
    AdviceEnterGraphRule enter;
    enter.Init();
    EXPECT_EQ(panel.PanelName, "Advice");
    EXPECT_EQ(enter.PanelName, "AdviceEnter");
    struct Case {
        const char* word;
        AdvicePanelState state;
    };
    // The rows run in order against one pod, and a word that is no exact state name leaves the
    // state of the row before. "advicepanel" therefore still expects AdviceCategoryPanel, while
    // "3", "" and "Show" expect the AdvicePanel set just before them. Reordering the rows changes
    // what they must expect.
    for (const Case& c : {Case{"AdviceCategoryPanel", AdvicePanelState::AdviceCategoryPanel},
                          Case{"advicepanel", AdvicePanelState::AdviceCategoryPanel}, Case{"AdvicePanel", AdvicePanelState::AdvicePanel},
                          Case{"3", AdvicePanelState::AdvicePanel}, Case{"", AdvicePanelState::AdvicePanel},
                          Case{"Show", AdvicePanelState::AdvicePanel}, Case{"Close", AdvicePanelState::Close}}) {
        panel.SetState(c.word);
        EXPECT_EQ(State(), c.state) << "\"" << c.word << "\"";
    }
    // Same carry-over here: "stats" keeps Stats and "1" keeps UnSelected, each from the row before
    // it.
    for (const auto& [word, state] : std::vector<std::pair<const char*, AdviceEnterState>>{
             {"Stats", AdviceEnterState::Stats}, {"stats", AdviceEnterState::Stats}, {"UnSelected", AdviceEnterState::UnSelected},
             {"1", AdviceEnterState::UnSelected}}) {
        enter.SetState(word);
        EXPECT_EQ(Pod().CurrentAdviceEnterState.Value(), state) << "\"" << word << "\"";
    }
}

TEST_F(AdviceSectionTest, TheNodesMoveTheSectionThroughItsScreens) {
    Open();
    struct Step {
        std::string node;
        AdvicePanelState state;
        AdviceEnterState enter;
        const char* shown;  // the advice screen that shows, or "" for none
    };
    // One continuous walk, not independent cases. The second step shows that a plain entry
    // replaces Stats with UnSelected, and the later steps expect that value to stay while the
    // screens change.
    const Step steps[] = {
        {AdviceSectionBuilder::ENTER_FROM_STATS_NODE, AdvicePanelState::AdviceCategoryPanel, AdviceEnterState::Stats,
         AdviceListScreens::CATEGORY_SCREEN},
        {AdviceSectionBuilder::ENTER_NODE, AdvicePanelState::AdviceCategoryPanel, AdviceEnterState::UnSelected,
         AdviceListScreens::CATEGORY_SCREEN},
        {AdviceSectionBuilder::LIST_NODE, AdvicePanelState::AdvicePanel, AdviceEnterState::UnSelected, AdviceListScreens::LIST_SCREEN},
        {AdviceSectionBuilder::CATEGORY_NODE, AdvicePanelState::AdviceCategoryPanel, AdviceEnterState::UnSelected,
         AdviceListScreens::CATEGORY_SCREEN},
        {AdviceSectionBuilder::EXIT_NODE, AdvicePanelState::Exit, AdviceEnterState::UnSelected, ""},
    };
    for (const Step& step : steps) {
        Go(step.node);
        EXPECT_EQ(State(), step.state) << step.node;
        EXPECT_EQ(Pod().CurrentAdviceEnterState.Value(), step.enter) << step.node;
        // Both screens are checked at each step, so a screen that stays open behind the new one
        // fails too. The empty name of the exit step equals neither, which requires both to be
        // hidden.
        for (const char* screen : {AdviceListScreens::CATEGORY_SCREEN, AdviceListScreens::LIST_SCREEN}) {
            EXPECT_EQ(Visible(screen), std::string(screen) == step.shown) << step.node << ": " << screen;
        }
    }
}

// The screens are built before the home scene picks the user's variant.
TEST_F(AdviceSectionTest, EachScreensLineSpeaksInTheVariantPickedAfterItWasBuilt) {
    Open();
    // Takes the first subtitle that is active in the hierarchy, so it follows whichever screen is
    // open; an empty string means none was found.
    auto shownSubtitle = [&] {
        for (auto* text : runtime.Scenes().FindObjectsOfType<platform::ui::Text>()) {
            if (text->GetSceneObject().Name() == "Subtitle" && text->GetSceneObject().ActiveInHierarchy()) return text->GetText();
        }
        return std::string();
    };
    // The variant changes after Open() has built the screens, so a line fixed at build time would
    // still carry the earlier wording and fail the comparisons below.
    foundation::LocalizeManager::ChangeLocalizeLanguage(foundation::LocalizeLanguageState::Female);
    Go(AdviceSectionBuilder::ENTER_NODE);
    EXPECT_EQ(shownSubtitle(), "อยากอ่านเรื่องไหน เลือกได้เลยค่ะ");
    ASSERT_TRUE(Press("AdviceCategory1"));
    EXPECT_EQ(shownSubtitle(), "เลือกบทความ แล้วปัดเพื่ออ่านทีละหน้านะคะ");
    foundation::LocalizeManager::ChangeLocalizeLanguage(foundation::LocalizeLanguageState::Male);
}

TEST_F(AdviceSectionTest, LeavingAfterAnEntryFromStatisticsReturnsToTheStateThatWasLeft) {
    Open();
    // The statistics pod holds the state to come back to. Leaving must turn StatsWeeklyChartPanel
    // into the node "Stats/StatsWeeklyChartPanel/Open", so this has to be set before the back
    // button is pressed.
    foundation::PodProvider::Instance().Get<diary::StatsPanelPod>().SetCurrentStatePanelState(diary::StatsPanelState::StatsWeeklyChartPanel);
    Go(AdviceSectionBuilder::ENTER_FROM_STATS_NODE);
    // Cleared after the entry, so the comparison covers just the nodes the back button causes, in
    // their order.
    visited.clear();
    ASSERT_TRUE(Press(AdviceListScreens::CATEGORY_BACK));
    EXPECT_EQ(visited, (std::vector<std::string>{AdviceSectionBuilder::EXIT_NODE, STATS_EXIT_NODE,
                                                 "Stats/StatsWeeklyChartPanel/Open"}));

    // After an entry from elsewhere leaving goes nowhere in code.
    Go(AdviceSectionBuilder::ENTER_NODE);
    visited.clear();
    ASSERT_TRUE(Press(AdviceListScreens::CATEGORY_BACK));
    EXPECT_EQ(visited, (std::vector<std::string>{AdviceSectionBuilder::EXIT_NODE}));
}

TEST_F(AdviceSectionTest, EveryEntryToTheCategoriesReadsThemAgain) {
    Open();
    Go(AdviceSectionBuilder::ENTER_NODE);
    EXPECT_EQ(ShownCategories(), (std::vector<std::string>{"รับมือกับความเครียด", "เพื่อนและความสัมพันธ์"}));
    // The change goes straight into the store while the screen is open. The third category can
    // appear only if the next entry reads again instead of showing the list it already has.
    embedded->Store().Merge("adviceCategories/sleep_draft", {{"status", Value("Published")}});
    Go(AdviceSectionBuilder::EXIT_NODE);
    Go(AdviceSectionBuilder::ENTER_NODE);
    EXPECT_EQ(ShownCategories().size(), 3u);
    // Zero means the loading overlay was hidden as often as it was shown over the repeated reads.
    EXPECT_EQ(Overlay(), 0);
    Shot("advice_categories");
}

TEST_F(AdviceSectionTest, CellsAreReusedAcrossCategoriesAndSurplusOnesDeactivated) {
    Open();
    Go(AdviceSectionBuilder::ENTER_NODE);
    ASSERT_TRUE(Press("AdviceCategory1"));
    EXPECT_EQ(Node(), AdviceSectionBuilder::LIST_NODE);
    EXPECT_EQ(List().titleText->GetText(), "รับมือกับความเครียด");
    EXPECT_EQ(ShownArticles().size(), 4u);
    Shot("advice_article_list");
    // Moves the list away from its top; without this the position check after the second category
    // would pass even if nothing reset the scroll.
    List().scrollRect->SetVerticalNormalizedPosition(0);

    ASSERT_TRUE(Press(AdviceListScreens::LIST_BACK));
    ASSERT_TRUE(Press("AdviceCategory2"));
    // Four cells exist from the first category and this one has three articles, so one cell must
    // be inactive while cellList still holds four.
    EXPECT_EQ(ShownArticles(), (std::vector<std::string>{"ฟังเพื่อนอย่างตั้งใจ", "ปฏิเสธอย่างสุภาพก็ได้", "เมื่อทะเลาะกับเพื่อน"}));
    EXPECT_EQ(List().cellList.size(), 4u) << "no new cell for a shorter list";
    EXPECT_FLOAT_EQ(List().contentTransform->GetScreenRect().y, List().scrollRect->Viewport()->GetScreenRect().y)
        << "the list is back at its top";

    // A category without a published article deactivates every cell.
    embedded->Store().Merge("adviceCategories/sleep_draft", {{"status", Value("Published")}});
    // Going back enters the categories again, which reads the newly published one and gives the
    // third button pressed next.
    ASSERT_TRUE(Press(AdviceListScreens::LIST_BACK));
    ASSERT_TRUE(Press("AdviceCategory3"));
    EXPECT_TRUE(ShownArticles().empty());
}

TEST_F(AdviceSectionTest, TappingAnArticleLogsItWithItsCategoryAndOpensTheReader) {
    Open();
    Go(AdviceSectionBuilder::ENTER_NODE);
    ASSERT_TRUE(Press("AdviceCategory1"));
    ASSERT_TRUE(Press("Advice2", "Advice", false));
    // Parameters are compared as "name=value" text in order, so the key names exactly as spelt
    // here and their sequence are part of what is checked.
    EXPECT_EQ(Events("advice"), (std::vector<std::vector<std::string>>{
                                    {"catagory_title=รับมือกับความเครียด", "title=แบ่งงานใหญ่ให้เป็นก้าวเล็ก ๆ"}}));
    ASSERT_TRUE(Pod().GetCurrentSelectAdvice());
    EXPECT_EQ(Pod().GetCurrentSelectAdvice()->uid, "small_steps");
    EXPECT_EQ(State(), AdvicePanelState::AdviceDetailPanel);
}

TEST_F(AdviceSectionTest, AFailedReadOrPictureRaisesItsOwnDialogWithARetry) {
    Open();
    // Two separate failures are prepared: the category read fails first, and the missing picture
    // can show up only once that read succeeds. The first surfaces as 2014, the second as 9999.
    embedded->Store().Merge("adviceCategories/friends", {{"thumbnail", Value("https://assets.kind-companion.invalid/advice/gone.png")}});
    embedded->Faults().Set("adviceCategories", {std::chrono::milliseconds(0), 14, "The service is unavailable"});
    Go(AdviceSectionBuilder::ENTER_NODE);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].code, "ErrorCode:2014");
    EXPECT_EQ(Overlay(), 0);
    // The fault has to go before the retry is pressed, or the retry would fail the same way.
    embedded->Faults().ClearAll();
    ASSERT_TRUE(PressDialog(Dialogs()[0].buttons.front()));
    EXPECT_EQ(ShownCategories().size(), 2u);
    // The friends cell's picture is missing: one dialog for it, the indicator hidden.
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].code, "ErrorCode:9999");
    // The loading indicator is a sibling of the button under the cell, hence the step up to the
    // parent before looking for it.
    auto* cell = FindButton("AdviceCategory2");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->GetSceneObject().Parent()->FindChild("Loading")->ActiveSelf());

    // Its retry loads it once the picture is there.
    const auto assets = folder / "assets";
    // The copy is named after the end of the broken address, advice/gone.png, so that the download
    // manager can find it once its local folder points here.
    std::filesystem::create_directories(assets / "advice");
    std::filesystem::copy_file(std::filesystem::path(APP_SOURCE_DIR) / "assets/seed/images/advice/category_friends.png",
                               assets / "advice/gone.png");
    foundation::DownloadManager::Instance().SetLocalAssetFolder(assets.string());
    ASSERT_TRUE(PressDialog(Dialogs()[0].buttons.back()));
    EXPECT_TRUE(Dialogs().empty());

    // A failed tap stays on the categories.
    embedded->Faults().Set("advices", {std::chrono::milliseconds(0), 14, "The service is unavailable"});
    ASSERT_TRUE(Press("AdviceCategory1"));
    EXPECT_EQ(Node(), AdviceSectionBuilder::CATEGORY_NODE);
    EXPECT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Overlay(), 0);
}

} // namespace help::testing
