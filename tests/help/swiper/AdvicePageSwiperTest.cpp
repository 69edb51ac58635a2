/*
 * Checks how the page swiper turns pages, moves its waves and backgrounds, counts pages and logs
 * the end of an article. Each test hands the swiper a made-up article through Show and then calls
 * its drag handlers directly, first OnDrag while the finger is held and then OnEndDrag for the
 * release. A release starts a movement that runs on the runtime's clock, so a resting position is
 * read only after time has been advanced. The row of pages and the strip of waves are separate
 * transforms, both measured against a screen 1080 wide.
 */
#include "tests/foundation/downloads/PngBytes.h"
#include "tests/help/AdviceFixture.h"

#include "foundation/resources/Texture.h"
#include "help/reader/AdviceDataView.h"
#include "help/reader/AdviceDetailBean.h"
#include "help/reader/AdviceDetailPanelView.h"
#include "help/swiper/AdvicePageSwiperView.h"
#include "help/swiper/AdviceWaveView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace help::testing {

using platform::runtime::Color;
using platform::ui::PointerDragEvent;
using TexturePtr = foundation::DownloadManager::TexturePtr;

class AdvicePageSwiperTest : public AdviceFixture {
protected:
    static constexpr float W = 1080;
    static constexpr Color RED = {1, 0, 0, 1};
    static constexpr Color GREEN = {0, 1, 0, 1};

    AdvicePageSwiperTest() {
        Open();
        // The article the events name.
        AdviceCategoryBean category;
        category.title = "รับมือกับความเครียด";
        Pod().CurrentSelectAdviceCategory.SetValue(category);
        AdviceBean article;
        article.title = "หายใจช้า ๆ";
        Pod().SetCurrentSelectAdvice(article);
        // Comes last, so that events logged while opening and selecting do not count in the tests.
        foundation::AnalyticsService::Instance().ClearRecentEvents();
    }
    AdvicePageSwiperView& Swiper() { return *advice->adviceDetailPanelView->advicePageSwiperView.Get(); }
    static TexturePtr Picture(int width) {
        std::string png = PngBytes(width, 2);
        return foundation::Texture::Create(foundation::Texture::DecodeImage(platform::net::Bytes(png.begin(), png.end())));
    }
    // An article of that many pages, the waves and the colours given.
    void Show(int pages, std::vector<TexturePtr> waves = {Picture(5)}, std::vector<Color> colors = {RED}) {
        // Showing an article puts the swiper back on its first page, which lets a test call this
        // again for a fresh start.
        AdviceDetailBean bean;
        for (int i = 0; i < pages; ++i) bean.foregroundSpriteList.push_back(Picture(i + 1));
        bean.backgroundSpriteList = std::move(waves);
        bean.backgroundColorList = std::move(colors);
        Swiper().UpdateView(bean);
    }
    float RowX() { return Swiper().dataPanelTransform->AnchoredPosition().x; }
    float StripX() { return Swiper().waveParentTransform->AnchoredPosition().x; }
    // A drag of dx (the finger's way, positive to the right) held, then released.
    void Drag(float dx) { Swiper().OnDrag({{540, 900}, {540 + dx, 900}}); }
    void Release(float dx) {
        // The 600 ms are enough for the movement to end; until then the swiper accepts no new
        // drag.
        Swiper().OnEndDrag({{540, 900}, {540 + dx, 900}});
        runtime.AdvanceMillis(600);
    }
    void Swipe(float dx) {
        Drag(dx);
        Release(dx);
    }
    int Page() { return Swiper().Pod()->CurrentPage.Value(); }
    std::string Counter() { return Swiper().paginationText->GetText(); }
    size_t Finished(const char* isFinish) {
        size_t count = 0;
        for (const auto& event : Events("advice_finish")) {
            // Relies on is_finish being the last parameter of the event.
            if (event.back() == std::string("is_finish=") + isFinish) ++count;
        }
        return count;
    }
};

TEST_F(AdvicePageSwiperTest, AReleaseTurnsThePageFromTheThresholdOnAndSpringsBackBelowIt) {
    struct Case {
        int from;
        float dx;
        int to;
    };
    // The threshold is read from the view for the exact edge, while the fixed 0.89 and 0.9 hold
    // its value between them: 961.2 springs back and 972 turns. The last two cases pull beyond the
    // ends and stay.
    const float threshold = Swiper().percentThreshold * W;
    for (const Case& c : {Case{1, -0.89f * W, 1}, Case{1, -threshold, 2}, Case{1, -0.9f * W, 2}, Case{2, 0.89f * W, 2},
                          Case{2, threshold, 1}, Case{3, -W, 3}, Case{1, W, 1}}) {
        Show(3);
        for (int page = 1; page < c.from; ++page) Swipe(-W);
        ASSERT_EQ(Page(), c.from);
        Swipe(c.dx);
        EXPECT_EQ(Page(), c.to) << "from " << c.from << " by " << c.dx;
        EXPECT_FLOAT_EQ(RowX(), -(c.to - 1) * W) << "from " << c.from << " by " << c.dx;
        EXPECT_TRUE(Swiper().Pod()->IsCanDrag.Value()) << "the tween has ended";
    }
}

TEST_F(AdvicePageSwiperTest, TheRowFollowsTheFingerWithTheWavesFasterAndIsDampedAtTheEnds) {
    Show(3);
    const float strip = StripX();
    EXPECT_FLOAT_EQ(strip, -W) << "wave 0 waits one width to the left";
    // Page 1, dragged right by half the screen: damped to 250.
    Drag(W / 2);
    // At an end the row moves 500 times the dragged share of the width: 540 of 1080 gives 250. The
    // waves move by the same 250 here, without their extra speed.
    EXPECT_FLOAT_EQ(RowX(), 250);
    EXPECT_FLOAT_EQ(StripX(), strip + 250);
    Release(W / 2);
    EXPECT_FLOAT_EQ(RowX(), 0);
    // A middle page, 100 to the left: the row 100, the waves 130.
    Swipe(-W);
    ASSERT_EQ(Page(), 2);
    Drag(-100);
    EXPECT_FLOAT_EQ(RowX(), -W - 100);
    // Page 2 has moved the strip one width from its start at -1080, and 100 to the left counts 1.3
    // times for it: -1080 - 1080 - 130 = -2290.
    EXPECT_FLOAT_EQ(StripX(), strip - W - 130);
    Release(-100);
    EXPECT_EQ(Page(), 2);
    // Beyond the last page a long drag springs back to it.
    Swipe(-W);
    ASSERT_EQ(Page(), 3);
    Drag(-W);
    EXPECT_FLOAT_EQ(RowX(), -2 * W - 500);
    Release(-W);
    EXPECT_EQ(Page(), 3);
    EXPECT_FLOAT_EQ(RowX(), -2 * W);
    EXPECT_EQ(Counter(), "3/3");
}

TEST_F(AdvicePageSwiperTest, NoDragStartsWhileAReleaseMoves) {
    Show(3);
    Drag(-W);
    // Calls the handler itself instead of Release, which would let the movement finish before the
    // checks.
    Swiper().OnEndDrag({{540, 900}, {540 - W, 900}});
    EXPECT_FALSE(platform::ui::CanvasGroup::Of(Swiper().GetSceneObject()).BlocksRaycasts());
    EXPECT_EQ(platform::ui::DragArea::At(runtime, events, {540, 900}), nullptr);
    runtime.AdvanceMillis(600);
    EXPECT_TRUE(platform::ui::CanvasGroup::Of(Swiper().GetSceneObject()).BlocksRaycasts());
}

TEST_F(AdvicePageSwiperTest, TheWavesTakeTheirPicturesInTurnAndThePagesTheirColours) {
    TexturePtr first = Picture(5), second = Picture(6);
    Show(3, {first, second}, {RED, GREEN});
    std::vector<uint64_t> shown;
    for (auto& wave : Swiper().waveRectList) {
        if (wave && wave->GetSceneObject().ActiveSelf()) shown.push_back(wave->GetWaveRawImage()->SpriteId());
    }
    // Three pages get five waves, one more on either side. Wave 0 lies left of the first page and
    // takes the picture before the first, which is the last in the list, so the order starts with
    // second.
    EXPECT_EQ(shown, (std::vector<uint64_t>{second->SpriteId(), first->SpriteId(), second->SpriteId(), first->SpriteId(),
                                            second->SpriteId()}));
    EXPECT_EQ(Swiper().firstBackground->GetColor(), RED);
    // From page 2 forward the colour list has run out: its last colour shows through.
    Swipe(-W);
    Drag(-300);
    // The two backgrounds trade places as pages turn, so the one beneath is whichever is not
    // current.
    EXPECT_EQ(Swiper().currentBackground.Get() == Swiper().firstBackground.Get() ? Swiper().secondBackground->GetColor()
                                                                                 : Swiper().firstBackground->GetColor(),
              GREEN);
    // The current background fades with the distance: 300 of 1080 leaves about 0.72.
    EXPECT_FLOAT_EQ(Swiper().currentBackground->Alpha(), 1 - 300 / W);
    Release(-300);
    EXPECT_FLOAT_EQ(Swiper().currentBackground->Alpha(), 1);
    // A shorter article leaves the surplus waves and pages inactive.
    Show(1);
    size_t active = 0;
    // The lists still hold the objects of the three-page article; a single page uses three waves.
    for (auto& wave : Swiper().waveRectList) active += wave->GetSceneObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3u);
    active = 0;
    for (auto& page : Swiper().DataRectList) active += page->GetSceneObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 1u);
}

TEST_F(AdvicePageSwiperTest, AOnePageArticleCountsOneAndNeverLogsItsEnd) {
    Show(1);
    EXPECT_EQ(Counter(), "1/1");
    for (float dx : {-W / 2, W / 2}) {
        Drag(dx);
        // The only page is first and last at once, so neither direction leads anywhere: half a
        // width moves the row 250 either way.
        EXPECT_FLOAT_EQ(RowX(), 500 * dx / W) << "damped both ways";
        Release(dx);
        EXPECT_EQ(Page(), 1);
    }
    Swiper().BackButton->OnTap();
    EXPECT_TRUE(Events("advice_finish").empty());
}

TEST_F(AdvicePageSwiperTest, TheArticlesEndIsLoggedOnceAndLeavingEarlyIsLoggedAsUnfinished) {
    Show(2);
    Swipe(-W);
    EXPECT_EQ(Events("advice_finish"), (std::vector<std::vector<std::string>>{
                                           {"catagory_title=รับมือกับความเครียด", "title=หายใจช้า ๆ", "is_finish=True"}}));
    Swipe(W);
    Swipe(-W);
    Swiper().BackButton->OnTap();
    // The second arrival on the last page adds no event, and leaving after the end was reached
    // does not count as leaving early.
    EXPECT_EQ(Finished("True"), 1u);
    EXPECT_EQ(Finished("False"), 0u);

    Show(3);
    Swipe(-W);
    Swiper().ExitButton->OnTap();
    EXPECT_EQ(Finished("False"), 1u);
    // Still the one from the two-page article, as the events were not cleared in between.
    EXPECT_EQ(Finished("True"), 1u);
}

} // namespace help::testing
