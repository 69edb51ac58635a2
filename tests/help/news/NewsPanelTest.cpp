/*
 * Takes the news pop-up of the home scene from the stored items to the link a tap opens. A start
 * passes a gate that weighs the decline flag and the time stamp in the preferences against the
 * device clock. Closing the pop-up writes those preferences, so each close in a test decides what
 * the next start does. Pages and dots are counted as children in the scene and thus show what was
 * built from the items read.
 */
#include "tests/help/AdviceFixture.h"

#include "foundation/dates/DateTimeExtension.h"
#include "help/news/NewsCellView.h"
#include "help/news/NewsTimeStamp.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SwipePager.h"
#include "platform/ui/Toggle.h"

namespace help::testing {

using foundation::DateTimeExtension;
using foundation::DeviceClock;
using platform::backend::Value;

class NewsPanelTest : public AdviceFixture {
protected:
    NewsPanelPod& NewsPod() { return foundation::PodProvider::Instance().Get<NewsPanelPod>(); }
    bool PopupShows() { return Visible(NewsPopupBuilder::PANEL, NewsPopupBuilder::CATEGORY); }
    size_t Pages() { return news->contentView->GetSceneObject().ChildCount(); }
    size_t Dots() { return news->pagination->ChildCount(); }
    bool Declined() { return news->showNextDayToggle->IsOn(); }
    platform::prefs::Preferences& Prefs() { return platform::prefs::Preferences::Default(); }
    // The device clock from a local moment on, following the frames.
    static void ClockAt(int year, unsigned month, unsigned day, int hour, int minute, int second = 0) {
        // The local moment is turned into universal time, and the clock then follows the frames,
        // so AdvanceMillis can carry a test across midnight.
        DeviceClock::SetClock(DeviceClock::FollowFrameClock(
            DeviceClock::ToUniversal(DateTimeExtension::MakeDateTime(year, month, day, hour, minute, second))));
    }
    // A start of the home scene: the gate, then the pop-up as the user leaves it.
    bool StartShowsNews() {
        // The gate may decide to open nothing, so the result is the gate's answer and not a sign
        // of failure.
        news->OpenNewsPanel();
        Settle();
        return PopupShows();
    }
    void CloseNews(bool decline) {
        // Set before the tap, because the close reads the toggle to decide what to store.
        news->showNextDayToggle->SetIsOn(decline);
        ASSERT_TRUE(Press(NewsPopupBuilder::CLOSE_BUTTON, NewsPopupBuilder::CATEGORY));
    }
    static NewsBean Item(int priority, int startDay, int createDay) {
        NewsBean item;
        item.Priority = priority;
        item.StartDate = DateTimeExtension::MakeDateTime(2024, 3, static_cast<unsigned>(startDay));
        item.CreateDate = DateTimeExtension::MakeDateTime(2024, 2, static_cast<unsigned>(createDay));
        // The image name spells out the three sort keys, so an order can be compared as text:
        // priority 1, start day 3 and creation day 1 give "1/3/1".
        item.Image = std::to_string(priority) + "/" + std::to_string(startDay) + "/" + std::to_string(createDay);
        return item;
    }
};

TEST_F(NewsPanelTest, ItemsComeByPriorityThenStartThenCreationKeepingTies) {
    // Priority wins over dates: 0/5/1 comes first despite its late start. Within priority 1, start
    // day 1 precedes day 3, and among those of day 1 creation day 2 precedes day 9. The two equal
    // items both stay.
    std::vector<NewsBean> sorted = NewsBean::Sorted({Item(1, 3, 1), Item(1, 1, 9), Item(0, 5, 1), Item(1, 1, 2),
                                                     Item(2, 1, 1), Item(1, 1, 2)});
    std::vector<std::string> order;
    for (const auto& item : sorted) order.push_back(item.Image);
    EXPECT_EQ(order, (std::vector<std::string>{"0/5/1", "1/1/2", "1/1/2", "1/1/9", "1/3/1", "2/1/1"}));
}

TEST_F(NewsPanelTest, TheActiveNewsAreReadAndADocumentWithoutAFieldFailsTheRead) {
    uid = SignedInUser();
    auto read = Result(NewsPod().FetchNews());
    EXPECT_EQ(read.size(), 3u) << "the inactive item is left out";
    std::vector<std::string> links;
    for (const auto& item : NewsBean::Sorted(read)) links.push_back(item.LinkOut);
    EXPECT_EQ(links, (std::vector<std::string>{"", "https://www.dmh.go.th/", ""}));
    // An active item without createDate. It is not skipped: the whole read fails, and the error
    // names the missing field.
    embedded->Store().Set("news/broken", {{"image", Value("x")}, {"linkout", Value("")}, {"priority", Value(1)},
                                          {"startDate", Value(platform::backend::Timestamp::Now())}, {"active", Value(true)}});
    auto broken = Await(NewsPod().FetchNews());
    EXPECT_FALSE(broken.value);
    EXPECT_NE(Message(broken.error).find("createDate"), std::string::npos) << Message(broken.error);
}

TEST_F(NewsPanelTest, AFreshInstallationOpensThePagesWithTheirDots) {
    Open();
    ASSERT_TRUE(StartShowsNews());
    EXPECT_EQ(Pages(), 3u);
    EXPECT_EQ(Dots(), 3u);
    EXPECT_TRUE(news->pageIndicator->IsEnabled());
    EXPECT_TRUE(news->swipePager->GetSceneObject().ActiveSelf());
    EXPECT_EQ(news->swipePager->CurrentPage(), 0);
    EXPECT_EQ(Overlay(), 0);
    Shot("news_popup");
    CloseNews(false);
    EXPECT_FALSE(PopupShows());
    // The close removes the pages and dots, so the next opening starts from nothing and cannot
    // show items twice.
    EXPECT_EQ(Pages(), 0u);
    EXPECT_EQ(Dots(), 0u);
    EXPECT_FALSE(news->pageIndicator->IsEnabled());
    EXPECT_EQ(Prefs().GetInt(NewsPanelView::IS_OPEN_NEWS_IN_THIS_DAY), 1);
    // A stamp is written only with a decline; a plain close stores just the flag.
    EXPECT_FALSE(Prefs().HasKey(NewsPanelView::NEWS_TIME_STAMP));
}

TEST_F(NewsPanelTest, OneItemHasNoDotsAndNoneOpensAnEmptyPopupThatCloses) {
    Open();
    embedded->Store().Merge("news/mental_health_week", {{"active", Value(false)}});
    embedded->Store().Merge("news/daily_diary", {{"active", Value(false)}});
    ASSERT_TRUE(StartShowsNews());
    EXPECT_EQ(Pages(), 1u);
    // A single page leaves nothing to swipe to, so both the dots and the indicator are off.
    EXPECT_EQ(Dots(), 0u);
    EXPECT_FALSE(news->pageIndicator->IsEnabled());
    CloseNews(false);
    // Turns off the last active item. The pop-up still opens, without pages, and it must close
    // normally with no overlay left behind.
    embedded->Store().Merge("news/new_rewards", {{"active", Value(false)}});
    ASSERT_TRUE(StartShowsNews());
    EXPECT_EQ(Pages(), 0u);
    EXPECT_EQ(Overlay(), 0);
    CloseNews(false);
    EXPECT_FALSE(PopupShows());
}

TEST_F(NewsPanelTest, ADeclineLastsUntilTheCalendarDayChangesYearIncluded) {
    ClockAt(2024, 3, 12, 23, 59);
    Open();
    ASSERT_TRUE(StartShowsNews());
    CloseNews(true);
    // A decline is kept as two values: the flag at 0 and the moment it was made. The gate needs
    // both to hold the news back.
    EXPECT_EQ(Prefs().GetInt(NewsPanelView::IS_OPEN_NEWS_IN_THIS_DAY), 0);
    const std::string stamp = Prefs().GetString(NewsPanelView::NEWS_TIME_STAMP);
    // The local mark is the top bit, which makes the number negative when it is read as signed.
    EXPECT_LT(std::stoll(stamp), 0) << "ticks with the local mark, in decimal: " << stamp;
    // 23:59:30: the same day, no pop-up, and the toggle shows the decline.
    runtime.AdvanceMillis(30 * 1000);
    EXPECT_FALSE(StartShowsNews());
    EXPECT_TRUE(Declined());
    // 00:00:30: a new day.
    runtime.AdvanceMillis(60 * 1000);
    EXPECT_TRUE(StartShowsNews());
    EXPECT_FALSE(Declined());
    CloseNews(true);
    // The same date a year on is another day.
    ClockAt(2025, 3, 13, 0, 1);
    EXPECT_TRUE(StartShowsNews());
    // A close with the toggle off ends the decline and keeps the stamp: the next start that day opens.
    const std::string declined = Prefs().GetString(NewsPanelView::NEWS_TIME_STAMP);
    CloseNews(false);
    EXPECT_EQ(Prefs().GetInt(NewsPanelView::IS_OPEN_NEWS_IN_THIS_DAY), 1);
    EXPECT_EQ(Prefs().GetString(NewsPanelView::NEWS_TIME_STAMP), declined);
    // Back on the very day of the kept stamp. The pop-up opens all the same because the flag is 1,
    // so a stamp without a declined flag holds nothing back.
    ClockAt(2024, 3, 13, 0, 2);
    EXPECT_TRUE(StartShowsNews());
    CloseNews(false);
}

TEST_F(NewsPanelTest, TheStampReadsBackAsTheLocalMomentAndATextOfADateFormatDeclinesNothing) {
    const foundation::DateTime moment = DateTimeExtension::MakeDateTime(2024, 12, 31, 23, 59, 58);
    EXPECT_EQ(NewsTimeStamp::FromText(NewsTimeStamp::ToText(moment)), moment);
    // The same moment's universal ticks, with the local mark.
    EXPECT_EQ(NewsTimeStamp::ToBinary(DateTimeExtension::MakeDateTime(2024, 1, 1, 7, 0)),
              static_cast<int64_t>(0x8000000000000000ULL | 638396640000000000ULL));
    // The whole text has to be one decimal number. The last sample is the largest signed 64-bit
    // value followed by a letter, so good digits at the start are not enough.
    for (const char* text : {"", "31/12/2024 23:59:58", "12/31/2024", "-", "9223372036854775807x"}) {
        EXPECT_FALSE(NewsTimeStamp::FromText(text)) << text;
    }
    Open();
    // The flag says declined, but the stamp cannot be read. The gate then opens the news, so an
    // unreadable stamp cannot block them for good.
    Prefs().SetInt(NewsPanelView::IS_OPEN_NEWS_IN_THIS_DAY, 0);
    Prefs().SetString(NewsPanelView::NEWS_TIME_STAMP, "12/3/2567 10:00:00");
    EXPECT_TRUE(StartShowsNews());
}

TEST_F(NewsPanelTest, OnlyAWebLinkOpensAndOnlyFromAPageThatHasOne) {
    Open();
    ASSERT_TRUE(StartShowsNews());
    // Page 0 has no link, page 1 has one.
    ASSERT_TRUE(Press(NewsPopupBuilder::LINK_BUTTON, NewsPopupBuilder::CATEGORY));
    EXPECT_TRUE(opened.empty());
    news->pageIndicator->GoToScreen(1);
    Settle();
    auto buttons = platform::ui::UIRegistry::FindButtons(NewsPopupBuilder::CATEGORY, NewsPopupBuilder::LINK_BUTTON);
    // Each page has its link button, with or without a link, so index 1 is the button of page 1.
    ASSERT_EQ(buttons.size(), 3u);
    buttons[1]->OnTap();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.dmh.go.th/"}));
    // One event in all: the earlier tap on page 0 opened nothing and logged nothing.
    EXPECT_EQ(Events("news"), (std::vector<std::vector<std::string>>{{"link_out=https://www.dmh.go.th/"}}));
    opened.clear();
    for (const char* link : {"tel:1323", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.com/a", "example.com",
                             "https://", "$(reboot)"}) {
        EXPECT_FALSE(NewsCellView::OpenLink(*news, link)) << link;
    }
    EXPECT_TRUE(NewsCellView::OpenLink(*news, "http://example.com/a?b=c"));
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.com/a?b=c"}));
}

TEST_F(NewsPanelTest, AFailedReadLeavesThePopupOpenWithARetry) {
    Open();
    // Set after the scene is open, so only the read of the news fails. The pop-up itself does not
    // wait for that read to succeed.
    embedded->Faults().Set("news", {std::chrono::milliseconds(0), 14, "The service is unavailable"});
    ASSERT_TRUE(StartShowsNews());
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].code, "ErrorCode:2014");
    EXPECT_EQ(Overlay(), 0);
    EXPECT_EQ(Pages(), 0u);
    embedded->Faults().ClearAll();
    // The first button of the dialog is the retry. It reads again and fills the pop-up that is
    // already open.
    ASSERT_TRUE(PressDialog(Dialogs()[0].buttons.front()));
    EXPECT_EQ(Pages(), 3u);
    EXPECT_EQ(Overlay(), 0);
    // Opened again at once by its button, without the gate; the pages are made anew.
    CloseNews(true);
    news->ForceOpenNews();
    Settle();
    // The decline stored just before would stop a normal start on this day; the forced opening
    // ignores it.
    EXPECT_TRUE(PopupShows());
    EXPECT_EQ(Pages(), 3u);
}

} // namespace help::testing
