// The reward and history screens driven as a person would: the tiles' states, the detail's
// dialogs, a redeem through the embedded backend to the code panel and its countdown, the
// refused redeems' dialogs, and the history's two tabs. Screenshots go to shots/rewards/.

#include "RewardScreenFixture.h"

#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/driver/HeadlessScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardCellDataView.h"
#include "points/catalogue/RewardCellView.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardScrollView.h"
#include "points/history/HistoryGraph.h"
#include "points/history/HistoryRecievedPointPanelView.h"
#include "points/redeem/RedeemRepository.h"
#include "points/redeem/RewardDetailPanelView.h"
#include "points/redeem/RewardRedeemCodePanelPod.h"
#include "points/redeem/RewardRedeemCodePanelView.h"

#include <map>

using namespace points;
using platform::backend::Value;

namespace {

// Dialog texts are expected by key, so those checks follow the localisation table and need no
// change when a wording does.
std::string L(const char* key) { return foundation::LocalizeManager::GetLocalize(key); }

class RewardScreenTest : public RewardScreenFixture {
protected:
    // A snapshot of the tiles that are active right now: hidden cells are skipped, and so is a
    // missing or hidden second tile of a row. The pointers lead to live views, so take a new map
    // after scrolling or reopening the list rather than keeping an old one.
    std::map<std::string, RewardCellView*> Tiles() {
        std::map<std::string, RewardCellView*> tiles;
        for (auto* cell : panels.reward->rewardListPanelView->rewardScrollView->GetCells()) {
            if (!cell->GetSceneObject().ActiveSelf()) continue;
            // The cast is unchecked and holds as long as the cells of this scroll view are
            // RewardCellDataView rows.
            auto& row = static_cast<RewardCellDataView&>(*cell);
            for (auto* tile : {row.cell_1.Get(), row.cell_2.Get()}) {
                if (tile && tile->GetSceneObject().ActiveSelf()) tiles[tile->Bean().rewardUniqueID] = tile;
            }
        }
        return tiles;
    }
    // Holds copies of what a tile showed, so the record stays true after the view has been bound
    // to another reward. The defaulted comparison is what lets whole maps be compared with ==.
    struct TileSeen {
        RewardState state;
        bool badge;
        bool comingSoon;
        bool operator==(const TileSeen&) const = default;
    };
    // Every tile of the list as bound at the top and then at the end of the list.
    std::map<std::string, TileSeen> AllTiles() {
        std::map<std::string, TileSeen> seen;
        auto* scroll = panels.reward->rewardListPanelView->rewardScrollView->GetScrollView();
        // 1 is the top of the list and 0 its end. Two positions are enough while they show every
        // reward between them; a longer catalogue would need stops in the middle.
        for (float position : {1.0f, 0.0f}) {
            scroll->SetVerticalNormalizedPosition(position);
            Settle();
            for (auto& [id, tile] : Tiles()) {
                // emplace keeps the first entry for an id, so a tile visible at both positions is
                // recorded as it was at the top.
                seen.emplace(id, TileSeen{tile->StatusState(), tile->statusOverlay->ActiveSelf(), tile->comingSoonOverlay->ActiveSelf()});
            }
        }
        // Back to the top, because Tiles and Choose see only what the current position shows.
        scroll->SetVerticalNormalizedPosition(1);
        Settle();
        return seen;
    }
    // Works only for a tile that is visible at the current scroll position. The check comes before
    // operator[], which would insert a null pointer for an unknown id; when it fails it leaves
    // this method only, and the calling test goes on.
    void Choose(const std::string& id) {
        auto tiles = Tiles();
        ASSERT_TRUE(tiles.count(id)) << id;
        tiles[id]->CellButton->OnTap();
        Settle();
    }
    RewardDetailPanelView& Detail() { return *panels.reward->rewardDetailPanelView.Get(); }
    RewardRedeemCodePanelView& Code() { return *panels.reward->rewardRedeemCodePanelView.Get(); }
    RewardRedeemCodePanelPod& CodePod() { return foundation::PodProvider::Instance().Get<RewardRedeemCodePanelPod>(); }
    // Without a dialog this gives an empty one, so the text checks that follow fail with a message
    // instead of reading from an empty list.
    SeenDialog OnlyDialog() {
        auto dialogs = DialogProbe::Dialogs(runtime);
        EXPECT_EQ(dialogs.size(), 1u);
        return dialogs.empty() ? SeenDialog{} : dialogs.back();
    }
    // Settling afterwards is part of the step: the tests check the screen right after pressing,
    // when a redeem started by the button must already have been answered.
    void PressDialog(const std::string& label) {
        EXPECT_TRUE(DialogProbe::Press(runtime, label)) << label;
        Settle();
    }
    // Redeems through the repository without touching the screen, so no dialog opens and the graph
    // does not move.
    void RedeemOnServer(const std::string& id) {
        auto call = Await(foundation::RepositoryProvider::Instance().Get<RedeemRepository>().RedeemReward(id));
        ASSERT_FALSE(call.error) << Message(call.error);
    }
    // One step per second lets each tick of a countdown run, and the final pump finishes what the
    // last tick started, such as the return to the list.
    void SecondsOnClock(int seconds) {
        for (int i = 0; i < seconds; ++i) runtime.AdvanceMillis(1000);
        runtime.PumpUntilIdle();
    }
};

TEST_F(RewardScreenTest, EachTileShowsItsStateForThisUser) {
    Open(120);
    RedeemOnServer("reward_sticker_set"); // its only piece: redeemed, and out of stock for others
    // The list is entered after the redeem, so that the redeem is already there when the tiles get
    // their states.
    Go("Reward/RewardListPanel/Enter");
    ASSERT_TRUE(Visible("Reward", "RewardListPanel"));
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty()) << "every picture loads and nothing fails";
    using S = RewardState;
    // The sticker set meets two conditions at once, redeemed and out of stock, and must show
    // Redeemed: the user's own redeem outranks the stock. The badge goes with OutOfStock, Redeemed
    // and Expired, the other overlay with ComingSoon alone, and a Normal tile has neither.
    const std::map<std::string, TileSeen> expected = {
        {"reward_bubble_tea", {S::Normal, false, false}},      {"reward_notebook", {S::Normal, false, false}},
        {"reward_headphones", {S::Normal, false, false}},      {"reward_movie_ticket", {S::OutOfStock, true, false}},
        {"reward_sticker_set", {S::Redeemed, true, false}},    {"reward_plant_kit", {S::ComingSoon, false, true}},
        {"reward_music_month", {S::Expired, true, false}},
    };
    // Comparing whole maps also catches a reward that should not be listed, which looking up the
    // expected ids one by one would miss.
    EXPECT_TRUE(AllTiles() == expected) << "every state once, the draft not listed";
    auto tiles = Tiles();
    ASSERT_TRUE(tiles.count("reward_bubble_tea"));
    // 2642 is 2099 + 543, the Buddhist year.
    EXPECT_EQ(tiles["reward_bubble_tea"]->dateTime->GetText(), "01 ม.ค. - 31 ธ.ค. 2642");
    EXPECT_EQ(Pod().PointListerner.Value(), 120);
    {
        // The widest figure still ends before its unit starts, with a space between.
        auto& figure = platform::ui::RectTransform::Of(tiles["reward_headphones"]->redeemPoint->GetSceneObject());
        auto* unit = figure.GetSceneObject().Parent()->FindChild("Unit");
        ASSERT_NE(unit, nullptr);
        auto& unitRect = platform::ui::RectTransform::Of(*unit);
        // Takes the anchored position as the middle of each rectangle, so an edge lies half the
        // width away: x 0 and width 60 would put the right edge at 30. The two x values can be
        // compared because both objects have the same parent.
        const float figureRight = figure.AnchoredPosition().x + figure.SizeDelta().x / 2;
        const float unitLeft = unitRect.AnchoredPosition().x - unitRect.SizeDelta().x / 2;
        // Guards the next check: a figure without a width would end before its unit in any case
        // and prove nothing.
        EXPECT_GT(figure.SizeDelta().x, 40) << "laid out by the text's width";
        EXPECT_GT(unitLeft, figureRight);
    }
    Shot("reward_catalogue");

    // The detail takes the tile's state: its word, and the button off.
    Choose("reward_plant_kit");
    EXPECT_TRUE(Visible("Reward", "RewardDetailPanel"));
    EXPECT_EQ(Detail().statusText->GetText(), "เร็วๆนี้");
    EXPECT_FALSE(Detail().redeemButton->IsInteractable());
    Shot("reward_detail_coming_soon");
    Go("Reward/RewardListPanel/Show");
    Choose("reward_movie_ticket");
    EXPECT_EQ(Detail().statusText->GetText(), "สิทธิ์เต็มแล้ว");
    auto shown = Tiles();
    // Both the badge and the tile must exist before the next line reads their colours. The colour
    // is compared with the tile's and not with a constant, so it can change as long as the two
    // agree.
    ASSERT_TRUE(Detail().statusBadge && shown.count("reward_movie_ticket"));
    EXPECT_EQ(Detail().statusBadge->GetColor(), shown["reward_movie_ticket"]->statusImage->GetColor())
        << "a state has one colour on the tile and on the detail";
    Go("Reward/RewardListPanel/Show");
    Choose("reward_bubble_tea");
    EXPECT_TRUE(Detail().redeemButton->IsInteractable());
    // A normal reward has no state to name, so the word is hidden rather than left over from the
    // movie ticket opened just before.
    EXPECT_FALSE(Detail().statusText->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Detail().descriptionText->GetText().find("\\n"), std::string::npos) << "line breaks made real";
    // The reward's countdown of 600 seconds fills the {0} of its remark as 10 minutes.
    EXPECT_EQ(Detail().remarkText->GetText(), "รหัสจะแสดงบนหน้าจอเป็นเวลา 10 นาที");
    Shot("reward_detail");
}

TEST_F(RewardScreenTest, NotEnoughPointsIsToldWithoutAskingTheBackend) {
    // One point below the cost of 80, the nearest balance that must still be refused.
    Open(79);
    Go("Reward/RewardListPanel/Enter");
    Choose("reward_bubble_tea"); // costs 80
    ASSERT_TRUE(Press("Reward", "Redeem"));
    SeenDialog dialog = OnlyDialog();
    EXPECT_EQ(dialog.title, L("reward_redeem_not_enough_point_header_text"));
    EXPECT_EQ(dialog.message, L("reward_redeem_not_enough_point_desc_text"));
    Shot("reward_not_enough_points");
    PressDialog(L("reward_redeem_not_enough_point_confirm_button_text"));
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    // No redeem document was written, which a request accepted by the backend would have left
    // behind.
    EXPECT_EQ(embedded->Store().List("users/" + uid + "/userRedeems").size(), 0u);
}

TEST_F(RewardScreenTest, ARedeemShowsTheCodeAndItsCountdownUntilTheUserLeaves) {
    Open(120);
    Go("Reward/RewardListPanel/Enter");
    Choose("reward_bubble_tea"); // exactly affordable after one more point is spent below? 120 >= 80
    ASSERT_TRUE(Press("Reward", "Redeem"));
    SeenDialog confirm = OnlyDialog();
    EXPECT_EQ(confirm.title, L("reward_redeem_enough_point_header_text"));
    // The confirmation shows the reward's own remark with its minutes filled in, where the
    // not-enough dialog has a text from the localisation table.
    EXPECT_EQ(confirm.message, "รหัสจะแสดงบนหน้าจอเป็นเวลา 10 นาที");
    PressDialog(L("reward_redeem_enough_point_confirm_button_text"));

    ASSERT_EQ(Node(), "Reward/RewardCodePanel/Enter");
    EXPECT_TRUE(Visible("Reward", "RewardCodePanel"));
    auto redeems = embedded->Store().List("users/" + uid + "/userRedeems");
    ASSERT_EQ(redeems.size(), 1u);
    // The code is created by the backend during the test, so it is read from the stored redeem.
    // The same text must then appear under the QR code with a prefix, under the barcode without
    // one, and on the clipboard.
    const std::string code = redeems.front().Get("code").AsString();
    EXPECT_EQ(Code().qrCodeGenerateText->GetText(), "Code : " + code);
    EXPECT_EQ(Code().barcodeGenerateText->GetText(), code);
    EXPECT_EQ(Code().titleText->GetText(), "คูปองชานมไข่มุก 1 แก้ว");
    // Ten minutes, less the seconds the dialogs' animations took.
    const std::string shown = Code().countDownText->GetText();
    // rfind from position 0 matches only at the start of the text, so 09:59 down to 09:00 pass and
    // 08:59 does not.
    EXPECT_TRUE(shown == "10:00" || shown.rfind("09:", 0) == 0) << shown;
    // The panel opens on the QR side, and exactly one of the two contents is visible before and
    // after the change of tab.
    EXPECT_TRUE(Code().qrContent->ActiveSelf());
    EXPECT_FALSE(Code().barCodeContent->ActiveSelf());
    EXPECT_TRUE(Code().femaleFigure->ActiveSelf()) << "the registration chose the female robot";
    EXPECT_FALSE(Code().maleFigure->ActiveSelf());
    Shot("reward_code_qr");

    ASSERT_TRUE(Press("Reward", "BarcodeTab"));
    EXPECT_TRUE(Code().barCodeContent->ActiveSelf());
    EXPECT_FALSE(Code().qrContent->ActiveSelf());
    Shot("reward_code_barcode");
    ASSERT_TRUE(Press("Reward", "BarcodeCopy"));
    EXPECT_EQ(runtime.App().ClipboardText(), code);

    // Leaving through the close button stops the countdown: it never pulls the screen later.
    ASSERT_TRUE(Press("Reward", "CodeClose"));
    // Close only asks first; the list returns and the countdown stops once the question is
    // confirmed.
    PressDialog(L("reward_redeem_code_exit_confirm_confirm_button_text"));
    EXPECT_EQ(Node(), "Reward/RewardListPanel/Enter");
    EXPECT_FALSE(CodePod().IsCountingDown());
    // Moves away from the list before time runs on, because a countdown that ended would go to the
    // list, and from there the move could not be seen.
    Go("Reward/Close/Hide");
    // More than the 600 seconds of the tea's countdown, so one that was still alive would have run
    // out by now.
    SecondsOnClock(700);
    EXPECT_EQ(Node(), "Reward/Close/Hide");
}

TEST_F(RewardScreenTest, ACountdownLeftAnotherWayStopsAndTheEndReturnsToTheList) {
    // The balance has to pay for both redeems of this test: with the tea at 80, the notebook may
    // cost at most 120.
    Open(200);
    Go("Reward/RewardListPanel/Enter");
    Choose("reward_notebook"); // five minutes
    ASSERT_TRUE(Press("Reward", "Redeem"));
    PressDialog(L("reward_redeem_enough_point_confirm_button_text"));
    ASSERT_EQ(Node(), "Reward/RewardCodePanel/Enter");
    const std::string before = Code().countDownText->GetText();
    SecondsOnClock(1);
    const std::string after = Code().countDownText->GetText();
    // Five characters mean mm:ss with leading zeros. That fixed width is what makes the text
    // comparison below a comparison of times, as in "04:58" < "04:59".
    ASSERT_EQ(before.size(), 5u);
    EXPECT_EQ(before.substr(0, 3), "04:");
    EXPECT_LT(after, before);
    // This way out skips the code panel's close button and its question, so the countdown has to
    // stop because the panel is left and not because a button was pressed.
    Go("Reward/Close/Hide"); // the home bar, say
    EXPECT_FALSE(CodePod().IsCountingDown());
    SecondsOnClock(400);
    EXPECT_EQ(Node(), "Reward/Close/Hide") << "a left countdown never moves the graph";

    // A countdown that runs out returns to the list.
    Go("Reward/RewardListPanel/Enter");
    Choose("reward_bubble_tea");
    ASSERT_TRUE(Press("Reward", "Redeem"));
    PressDialog(L("reward_redeem_enough_point_confirm_button_text"));
    ASSERT_EQ(Node(), "Reward/RewardCodePanel/Enter");
    // Part of the ten minutes already passed while the dialogs closed, so 600 more seconds are
    // sure to reach the end. The last text, 00:00, stays on the hidden panel.
    SecondsOnClock(600);
    EXPECT_EQ(Node(), "Reward/RewardListPanel/Enter");
    EXPECT_EQ(Code().countDownText->GetText(), "00:00");
}

TEST_F(RewardScreenTest, RefusedRedeemsShowTheirOwnMessages) {
    Open(500);
    Go("Reward/RewardListPanel/Enter");
    // Another user took the last pieces while this list was open.
    embedded->Store().Merge("rewards/reward_bubble_tea", {{"stock", Value(0)}});
    Choose("reward_bubble_tea");
    // The tile was bound before the stock changed, so the screen still offers the redeem and the
    // refusal can only come from the backend.
    ASSERT_TRUE(Press("Reward", "Redeem"));
    PressDialog(L("reward_redeem_enough_point_confirm_button_text"));
    SeenDialog outOfStock = OnlyDialog();
    EXPECT_EQ(outOfStock.code, "ErrorCode:3108");
    EXPECT_EQ(outOfStock.message, L("error_reward_not_available"));
    // Presses whatever label the dialog carries. Calling front() on an empty list would be
    // undefined behaviour, so an empty label is passed instead.
    PressDialog(outOfStock.buttons.empty() ? "" : outOfStock.buttons.front());
    EXPECT_TRUE(Visible("Reward", "RewardDetailPanel")) << "the detail stays as it was";

    // The balance was spent elsewhere: the server refuses the condition.
    embedded->Store().Merge("users/" + uid, {{"point", Value(0)}});
    Go("Reward/RewardListPanel/Show");
    Choose("reward_notebook");
    ASSERT_TRUE(Press("Reward", "Redeem"));
    // The dialog for enough points still appears although the stored balance is 0, so the client's
    // own check passes and the backend is the one to refuse.
    PressDialog(L("reward_redeem_enough_point_confirm_button_text"));
    SeenDialog invalid = OnlyDialog();
    EXPECT_EQ(invalid.code, "ErrorCode:3109");
    EXPECT_EQ(invalid.message, L("error_invalid_redeem_condition"));
    PressDialog(invalid.buttons.empty() ? "" : invalid.buttons.front());
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_TRUE(Visible("Reward", "RewardDetailPanel"));
}

TEST_F(RewardScreenTest, TheHistoryListsRedeemsAndPointsNewestFirstOnTwoTabs) {
    Open(0);
    EXPECT_GT(CreditRegisterBonus(), 0);
    // Pays for the notebook below. The bonus is credited first for the entry it leaves in the
    // point history, which the count of four rows further down includes.
    embedded->Store().Merge("users/" + uid, {{"point", Value(300)}});
    RedeemOnServer("reward_notebook");
    Go("Reward/RewardListPanel/Enter");
    ASSERT_TRUE(Press("Reward", "History"));
    // The node records where the history was opened from. Changing tabs keeps the FromReward
    // ending, and closing leads back to REWARD_NODE.
    EXPECT_EQ(Node(), HistoryGraph::FROM_REWARD);
    EXPECT_TRUE(Visible("History", "HistoryPanel"));
    Shot("history_redeem");
    ASSERT_TRUE(Press("History", "RecievedPointTab"));
    EXPECT_EQ(Node(), "History/RecievedPointPanel/FromReward");
    Shot("history_points");

    // Monday, Wednesday and Tuesday of the week before come back after the bonus as Wednesday,
    // Tuesday, Monday.
    for (auto [id, day] : {std::pair{"mon", 4u}, {"wed", 6u}, {"tue", 5u}}) {
        auto stamp = platform::backend::Timestamp::FromTimePoint(
            foundation::DeviceClock::ToUniversal(foundation::DateTimeExtension::MakeDateTime(2024, 3, day, 9)));
        embedded->Store().Set("users/" + uid + "/userHistoryPoints/" + id,
                              {{"createTimestamp", Value(stamp)}, {"title", Value(id)}, {"point", Value(5)},
                               {"rewardPointType", Value("diaryMood")}});
    }
    ASSERT_TRUE(Press("History", "RedeemTab"));
    ASSERT_TRUE(Press("History", "RecievedPointTab")) << "each change of tab reads again";
    // CellData is the list's data and not its visible cells, so all rows are checked however many
    // fit on the screen.
    auto* list = panels.history->historyRecievedPointPanelView->reuseScrollView.Get();
    std::vector<std::string> titles;
    for (const auto& bean : list->CellData()) titles.push_back(bean.title);
    ASSERT_EQ(titles.size(), 4u);
    // Leaves out the first row, the bonus, which is the newest. The size asserted above keeps
    // begin() + 1 inside the list.
    EXPECT_EQ(std::vector<std::string>(titles.begin() + 1, titles.end()), (std::vector<std::string>{"wed", "tue", "mon"}));

    // Closing hides both lists once the screen has faded, so the next opening shows no old rows.
    ASSERT_TRUE(Press("History", "HistoryClose"));
    EXPECT_EQ(Node(), HistoryGraph::REWARD_NODE);
    EXPECT_FALSE(list->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(panels.history->historyRedeemPanelView->reuseScrollView->GetSceneObject().ActiveSelf());
}

TEST_F(RewardScreenTest, AnEmptyHistoryTabShowsTheRobotWithTheNoDataText) {
    // No bonus is credited here, unlike in the test above, which is what leaves the tab without
    // rows.
    Open(0);
    Go("History/RecievedPointPanel/Show");
    EXPECT_TRUE(Visible("History", "HistoryPanel"));
    Shot("history_points_empty");
}

// The driver scripts of the screens, played on this scene.
TEST_F(RewardScreenTest, TheDriverScriptsPlayAndWriteTheirShots) {
    Open(120);
    EXPECT_GT(CreditRegisterBonus(), 0);
    // Sets a known balance over whatever the bonus added. The store is changed behind the client's
    // back, so GetUserData(true) has to read the user again before the screen opens.
    embedded->Store().Merge("users/" + uid, {{"point", Value(120)}});
    Result(Pod().GetUserData(true));
    Go("Reward/RewardListPanel/Enter");
    auto shots = std::filesystem::current_path() / "shots" / "rewards-e2e";
    platform::driver::HeadlessDriver driver(runtime, events, renderer, shots.string());
    // The scripts share one scene and one account, so each starts from what the one before left
    // behind and their order matters.
    for (const char* name : {"reward_catalogue.txt", "reward_detail.txt", "reward_redeem_code.txt", "history_tabs.txt"}) {
        std::string error;
        auto script = platform::driver::HeadlessScript::Load(
            std::string(APP_SOURCE_DIR) + "/tests/e2e/scripts/" + name, &error);
        // Load reports a failure through an empty result and the error text, so this must stop the
        // test before the script is dereferenced. A script that loads but fails while running is
        // only recorded, and the next one still plays.
        ASSERT_TRUE(script) << error;
        driver.SetScriptName(name);
        std::string failure;
        EXPECT_TRUE(driver.Run(*script, &failure)) << failure;
        Settle();
    }
}

} // namespace
