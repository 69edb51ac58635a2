// Where closing the history leads: back to the screen it was opened from, by its close button
// and by the back key.

#include "tests/points/RewardScreenFixture.h"

#include "foundation/dialogs/AlertDialog.h"
#include "platform/runtime/Input.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardScrollView.h"
#include "points/history/HistoryGraph.h"

#include <functional>
#include <vector>

using namespace points;

namespace {

class HistoryReturnTest : public RewardScreenFixture {
protected:
    // The home scene's start node, which the ways back pass where the way in hid home.
    static constexpr const char* HOME = "Home/Home";

    // Adds the home node to the graph after Open has built the screen and makes it the start node,
    // so that a way back to HOME has a node to land on. Call it before the first Go of a test.
    void OpenWithHome(int32_t point) {
        Open(point);
        graph->GetGraph().AddNode(HOME);
        graph->GetGraph().SetStartNode(HOME);
    }
    // The key is only queued here, so Settle has to run before a test looks at what it did.
    void BackKey() {
        runtime.GetInput().QueueBackKey();
        Settle();
    }
};

TEST_F(HistoryReturnTest, ClosingTheHistoryReturnsToTheScreenItWasOpenedFrom) {
    OpenWithHome(0);
    struct Way {
        const char* from;
        std::function<void()> open;
        const char* returnsTo;
    };
    // An ASSERT inside one of these lambdas leaves only the lambda, not the test. A failed press
    // therefore also shows at the visibility check that follows way.open().
    const std::vector<Way> ways = {
        {"the reward header",
         [&] {
             Go("Reward/RewardListPanel/Enter");
             ASSERT_TRUE(Press("Reward", "History"));
         },
         HistoryGraph::REWARD_NODE},
        {"the settings",
         [&] {
             Go(HistoryGraph::SETTINGS_NODE);
             Go(HistoryGraph::FROM_SETTINGS);
         },
         HistoryGraph::SETTINGS_NODE},
        {"home",
         [&] {
             Go(HOME);
             Go(HistoryGraph::FROM_HOME);
         },
         HOME},
    };
    for (const Way& way : ways) {
        // The six runs share one screen, and each starts where the last one closed. That is why
        // every way first goes to its own starting node.
        for (bool backKey : {false, true}) {
            SCOPED_TRACE(std::string(way.from) + (backKey ? ", back key" : ", close button"));
            way.open();
            ASSERT_TRUE(Visible("History", "HistoryPanel"));
            // The tabs keep the way back.
            ASSERT_TRUE(Press("History", "RecievedPointTab"));
            if (backKey) {
                BackKey();
            } else {
                ASSERT_TRUE(Press("History", "HistoryClose"));
            }
            EXPECT_FALSE(Visible("History", "HistoryPanel"));
            // A hidden panel alone doesn't tell where the user landed, so the graph's current node
            // is compared too.
            EXPECT_EQ(Node(), way.returnsTo);
        }
    }
    // The loop compares node names only. This last pass checks that the list panel is visible
    // again and still holds its rows.
    Go("Reward/RewardListPanel/Enter");
    ASSERT_TRUE(Press("Reward", "History"));
    BackKey();
    EXPECT_TRUE(Visible("Reward", "RewardListPanel")) << "the list shows again, rows and all";
    EXPECT_FALSE(panels.reward->rewardListPanelView->rewardScrollView->CellData().empty());
}

TEST_F(HistoryReturnTest, TheBackKeyAnswersADialogOverTheHistoryAndLeavesTheHistoryOpen) {
    OpenWithHome(0);
    Go(HistoryGraph::FROM_HOME);
    bool answeredNo = false;
    // Only the no callback is given something to record: the back key has to count as "no" and be
    // used up by the dialog. If it also reached the history, the node would no longer be
    // FROM_HOME.
    foundation::AlertDialog::ShowYesNoPopup("title", "message", {}, [&] { answeredNo = true; });
    Settle();
    BackKey();
    EXPECT_TRUE(answeredNo);
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_TRUE(Visible("History", "HistoryPanel"));
    EXPECT_EQ(Node(), HistoryGraph::FROM_HOME);
}

} // namespace
