/*
 * Exercises the advice reader from the category list to the finish button, with picture packages
 * that the tests build themselves or with the pictures already in place. A test writes zip
 * packages into its own asset folder, stores an article that points at them, opens it through the
 * screens and then reads pages, pictures and dialogs off the swiper. The folder has to be chosen
 * and the packages written before the article is opened, because opening loads them. Tests advance
 * the runtime by hand, which lets them look at the moment between a press and its result.
 */
#include "tests/foundation/downloads/PngBytes.h"
#include "tests/help/AdviceFixture.h"
#include "tests/platform/net/ZipBuilder.h"

#include "help/advicelists/AdviceListScreens.h"
#include "help/reader/AdviceDataView.h"
#include "help/reader/AdviceDetailPanelView.h"
#include "help/reader/AdviceReaderScreen.h"
#include "help/swiper/AdvicePageSwiperView.h"
#include "help/swiper/AdviceWaveView.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fstream>

namespace help::testing {

using platform::backend::Value;
using platform::backend::ValueArray;

// Creating the asset folder does not switch the app to it: a test that does not call UseTestAssets
// reads what the fixture set up.
class AdviceReaderTest : public AdviceFixture {
protected:
    // The invalid top-level domain is reserved and resolves nowhere, so an article's pictures have
    // to come from the local asset folder or from data already unpacked.
    static constexpr const char* HOST = "https://assets.kind-companion.invalid/";

    AdviceReaderTest() {
        std::filesystem::create_directories(assets / "advice");
        // The seeded pictures stay where they ship; the test's packages lie beside them.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(APP_SOURCE_DIR) / "assets/seed/images/advice")) {
            std::filesystem::copy_file(entry.path(), assets / "advice" / entry.path().filename());
        }
    }
    void UseTestAssets() { foundation::DownloadManager::Instance().SetLocalAssetFolder(assets.string()); }

    // A package of pictures whose widths tell them apart.
    void Package(const std::string& name, const std::vector<std::pair<std::string, int>>& pictures) {
        std::vector<ZipBuilder::Entry> entries;
        for (const auto& [file, width] : pictures) entries.push_back({file, PngBytes(width, 3)});
        Write(name, ZipBuilder::Build(entries));
    }
    void Write(const std::string& name, const platform::net::Bytes& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the method returns.
        std::ofstream(assets / "advice" / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                       static_cast<std::streamsize>(bytes.size()));
    }
    // Article 50 of the stress category, reading the two packages.
    void Article(const std::string& waves, const std::string& pages) {
        // The document's path is fixed, so a second call points the same article at other
        // packages; the failure test relies on this. The id 50 appears again in the name of the
        // list button, Advice50.
        embedded->Store().Set("adviceCategories/stress/advices/test_article",
                              {{"title", Value("บทความทดสอบ")}, {"thumbnail", Value(std::string(HOST) + "advice/article_1.png")},
                               {"bgColor", Value("#FFFFFF")}, {"backgroundImages", Value(std::string(HOST) + "advice/" + waves)},
                               {"foregroundImages", Value(std::string(HOST) + "advice/" + pages)},
                               {"bgColorList", Value(ValueArray{Value("#FFE9DC"), Value("not a colour")})},
                               {"id", Value(50)}, {"order", Value(50)}, {"status", Value("Published")}});
    }
    AdviceDetailPanelView& Reader() { return *advice->adviceDetailPanelView.Get(); }
    AdvicePageSwiperView& Swiper() { return *Reader().advicePageSwiperView.Get(); }
    bool ReaderShows() { return Visible(AdviceReaderScreen::SCREEN); }
    // The page widths the reader shows, in page order.
    std::vector<float> PageWidths() {
        // Null and inactive entries are skipped, because the swiper's list can be longer than the
        // open article.
        std::vector<float> widths;
        for (auto& page : Swiper().DataRectList) {
            if (page && page->GetSceneObject().ActiveSelf()) {
                widths.push_back(platform::ui::RectTransform::Of(page->dataImage->GetSceneObject()).Size().x);
            }
        }
        return widths;
    }
    std::vector<bool> PagesDecoded() {
        std::vector<bool> decoded;
        for (auto& page : Swiper().DataRectList) {
            if (page && page->GetSceneObject().ActiveSelf()) decoded.push_back(page->dataImage->HasSprite());
        }
        return decoded;
    }
    // How many pages and waves still hold a picture.
    int PicturesHeld() {
        int held = 0;
        // Unlike the page probes this counts inactive entries too, so a picture kept by a hidden
        // page or wave shows up. Each term is 0 or 1, and a null entry stops before it is
        // dereferenced.
        for (auto& page : Swiper().DataRectList) held += page && page->dataImage->HasSprite();
        for (auto& wave : Swiper().waveRectList) held += wave && wave->waveImage->HasSprite();
        return held;
    }
    std::vector<bool> FinishShown() {
        std::vector<bool> shown;
        for (auto& page : Swiper().DataRectList) {
            if (page && page->GetSceneObject().ActiveSelf()) shown.push_back(page->goToAdvicePanelButton->GetSceneObject().ActiveSelf());
        }
        return shown;
    }
    // Turns the page forward as a long drag would.
    void NextPage() {
        // The finger moves 1020 to the left; on a screen 1080 wide a release after 972 already
        // turns the page. Settling lets the movement finish, since no new drag starts before that.
        Swiper().OnDrag({{1040, 900}, {20, 900}});
        Swiper().OnEndDrag({{1040, 900}, {20, 900}});
        Settle();
    }

    // Initialised before the constructor body runs although it is declared last, and after the
    // base class has set up folder, so the constructor can already use it.
    std::filesystem::path assets = folder / "assets";
};

TEST_F(AdviceReaderTest, OpensBehindTheOverlayAfterASecondWithThePagesInNumericOrder) {
    UseTestAssets();
    Package("t_waves.zip", {{"wave1.png", 7}});
    // Sorted as text the names would run page1, page10, page2; the widths 1, 2, 10 expected at the
    // end show that the number decides.
    Package("t_pages.zip", {{"page10.png", 10}, {"page2.png", 2}, {"page1.png", 1}});
    Article("t_waves.zip", "t_pages.zip");
    Open();
    Go(AdviceSectionBuilder::ENTER_NODE);
    ASSERT_TRUE(Press("AdviceCategory1"));
    ASSERT_TRUE(Press("Advice50", "Advice", false));
    runtime.AdvanceMillis(900);
    EXPECT_EQ(Overlay(), 1);
    EXPECT_FALSE(ReaderShows());
    EXPECT_TRUE(Visible(AdviceListScreens::LIST_SCREEN)) << "the list stays under the reader until it opens";
    Settle();
    EXPECT_TRUE(ReaderShows());
    EXPECT_FALSE(Visible(AdviceListScreens::LIST_SCREEN));
    EXPECT_EQ(Overlay(), 0);
    EXPECT_EQ(PagesDecoded(), (std::vector<bool>{true, true, false})) << "only the pages beside the shown one";
    EXPECT_EQ(FinishShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Swiper().paginationText->GetText(), "1/3");
    // A colour that does not parse keeps its page's place.
    ASSERT_EQ(Swiper().backgroundColorList.size(), 2u);
    EXPECT_EQ(Swiper().backgroundColorList[1], AdviceDetailPanelPod::NO_COLOR);
    NextPage();
    // Page 2 is now shown and has page 3 beside it, so the last picture is decoded too and all
    // three widths can be compared.
    EXPECT_EQ(PagesDecoded(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(PageWidths(), (std::vector<float>{1, 2, 10}));
}

TEST_F(AdviceReaderTest, AnArticleOpenedBeforeIsReadFromTheDataFolder) {
    UseTestAssets();
    Package("t_waves.zip", {{"wave1.png", 7}});
    Package("t_pages.zip", {{"page1.png", 1}, {"page2.png", 2}});
    Article("t_waves.zip", "t_pages.zip");
    Open();
    OpenArticle(1, 50);
    ASSERT_TRUE(ReaderShows());
    ASSERT_TRUE(Press(AdviceReaderScreen::BACK_BUTTON));
    EXPECT_EQ(State(), AdvicePanelState::AdvicePanel);
    EXPECT_FALSE(ReaderShows());
    Settle();
    // Zero covers waves and inactive pages as well: leaving the reader releases the pictures, so
    // the second opening has to decode them again.
    EXPECT_EQ(PicturesHeld(), 0);
    // With both packages gone from the asset folder, the second opening can succeed only from what
    // the first one left in the data folder.
    std::filesystem::remove(assets / "advice/t_pages.zip");
    std::filesystem::remove(assets / "advice/t_waves.zip");
    ASSERT_TRUE(Press("Advice50"));
    EXPECT_TRUE(ReaderShows());
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(PageWidths(), (std::vector<float>{1, 2}));
    EXPECT_GT(PicturesHeld(), 2);
}

TEST_F(AdviceReaderTest, APackageThatFailsShowsARetryAndLeavesNothingHalfUnpacked) {
    UseTestAssets();
    Package("t_waves.zip", {{"wave1.png", 7}});
    Package("t_nodigit.zip", {{"page1.png", 1}, {"cover.png", 2}});
    // Begins with the letters PK like a zip, but no valid header follows.
    Write("t_garbage.zip", {'P', 'K', 0, 0, 'n', 'o'});
    Write("t_empty.zip", ZipBuilder::Build({}));
    struct Case {
        const char* waves;
        const char* pages;
    };
    Open();
    // The rounds cover an absent package, bytes that are no zip, a picture name without a number
    // and a zip with no entries. Each must end in one dialog, no overlay and no reader.
    for (const Case& c : {Case{"t_waves.zip", "t_missing.zip"}, Case{"t_missing.zip", "t_nodigit.zip"},
                          Case{"t_garbage.zip", "t_nodigit.zip"}, Case{"t_waves.zip", "t_nodigit.zip"},
                          Case{"t_waves.zip", "t_empty.zip"}}) {
        Article(c.waves, c.pages);
        OpenArticle(1, 50);
        ASSERT_EQ(Dialogs().size(), 1u) << c.waves << " " << c.pages;
        EXPECT_EQ(Dialogs()[0].buttons.size(), 1u) << "a retry, no cancel";
        EXPECT_EQ(Overlay(), 0);
        EXPECT_FALSE(ReaderShows());
        const std::string garbage = "t_garbage.zip" + foundation::DownloadManager::Md5Sum(std::string(HOST) + "advice/t_garbage.zip");
        EXPECT_FALSE(std::filesystem::exists(folder / garbage));
        // Once the package is there the retry opens the article.
        Package("t_missing.zip", {{"page1.png", 1}});
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        if (std::string(c.pages) == "t_missing.zip") {
            ASSERT_TRUE(PressDialog(Dialogs()[0].buttons.front()));
            EXPECT_TRUE(ReaderShows());
            EXPECT_EQ(PageWidths(), (std::vector<float>{1}));
            ASSERT_TRUE(Press(AdviceReaderScreen::BACK_BUTTON));
        } else {
            // Closing the dialog leaves it; the list is where the user was.
            for (auto& dialog : Dialogs()) dialog.view->GetSceneObject().Destroy();
            Settle();
            Go(AdviceSectionBuilder::LIST_NODE);
        }
        // The package was written in this round whatever the case, so it goes again before the
        // next round starts.
        std::filesystem::remove(assets / "advice/t_missing.zip");
        Go(AdviceSectionBuilder::CATEGORY_NODE);
    }
}

TEST_F(AdviceReaderTest, TheReadingPointsAreAskedForOncePerFinishedArticle) {
    Open();
    OpenArticle(1, 2);
    ASSERT_TRUE(ReaderShows());
    // Reaching the last page, again and again, asks for nothing.
    NextPage();
    Swiper().OnDrag({{20, 900}, {1040, 900}});
    Swiper().OnEndDrag({{20, 900}, {1040, 900}});
    // Read before settling: the counter changes when the finger lifts, not when the movement ends.
    EXPECT_EQ(Swiper().paginationText->GetText(), "1/2");
    Settle();
    NextPage();
    EXPECT_EQ(Swiper().paginationText->GetText(), "2/2");
    EXPECT_EQ(AwardsInHistory(), 0u);
    // Two presses before the answer ask once.
    ASSERT_TRUE(Press(AdviceReaderScreen::FINISH_BUTTON, "Advice", false));
    ASSERT_TRUE(Press(AdviceReaderScreen::FINISH_BUTTON, "Advice", false));
    ASSERT_TRUE(PumpUntil([&] { return PopupShows(); }));
    runtime.AdvanceMillis(500);
    EXPECT_EQ(Node(), AdviceSectionBuilder::READER_NODE) << "no second, capped answer took the reader away under the popup";
    Shot("advice_last_page_points");
    runtime.AdvanceMillis(6000);
    Settle();
    EXPECT_FALSE(PopupShows());
    EXPECT_EQ(AwardsInHistory(), 1u);
    EXPECT_EQ(Node(), AdviceSectionBuilder::LIST_NODE);
    // The backend credits only a reference that names the published article.

    // Read again, the award is capped: straight back to the list, no popup, nothing asked.
    ASSERT_TRUE(Press("Advice2"));
    NextPage();
    ASSERT_TRUE(Press(AdviceReaderScreen::FINISH_BUTTON, "Advice", false));
    // Looks every 100 ms for three seconds, so that a popup shown only briefly is caught too.
    for (int i = 0; i < 30; ++i) {
        runtime.AdvanceMillis(100);
        EXPECT_FALSE(PopupShows());
    }
    Settle();
    EXPECT_EQ(Node(), AdviceSectionBuilder::LIST_NODE);
    EXPECT_EQ(AwardsInHistory(), 1u);
    EXPECT_EQ(AdviceDataView::AwardReference("c1", "a4"), "adviceCategories/c1/advices/a4");
}

} // namespace help::testing
