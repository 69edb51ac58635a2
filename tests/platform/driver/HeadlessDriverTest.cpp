/*
 * Runs scripts through the headless driver against two scenes built in code, and checks the
 * effects on the scene, the virtual clock, the PNG shots and the failure messages. RunScript puts
 * a scene line before the source, so the scene is loaded first and the source's own lines count
 * from 2. Tests that continue from the current state call driver.Run or driver.Execute directly,
 * without that line. The scene structs belong to the fixture: their builders fill them on loading,
 * and the tests read them afterwards.
 */
#include "DemoScene.h"

#include "platform/driver/HeadlessDriver.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::driver::HeadlessDriver;
using platform::driver::HeadlessScript;

namespace {

// View Demo/List: a list 1000 high over 3000 of content with the button Demo/Row in it; view
// Demo/Plain with no list under it; view Demo/Covered, a list under a dim layer.
struct ListScene {
    using SceneObject = platform::runtime::SceneObject;

    // Null until Build has run, and set anew by each Build, so read it only after the scene has
    // been loaded.
    platform::ui::ScrollView* list = nullptr;

    static platform::ui::ScrollView& MakeList(SceneObject& parent, const std::string& name, float top, float height) {
        using namespace platform::ui;
        SceneObject& object = Place(parent, name, 0, top, 1080, height);
        object.AddComponent<UIView>().SetCategoryAndName("Demo", name);
        auto& scroll = object.AddComponent<ScrollView>();
        auto& content = RectTransform::Of(object.CreateChild("Content"));
        // The content is anchored to the list's top edge with its pivot there, and stretches to
        // the list's width. Unscrolled, its top therefore equals the list's top, which is what the
        // scroll tests measure from.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 3000});
        scroll.SetContent(&content);
        return scroll;
    }

    void Build(platform::runtime::Scene& scene) {
        using namespace platform::ui;
        SceneObject& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        list = &MakeList(canvasObject, "List", 200, 1000);
        // The row spans 800 to 1000, so its centre at 900 lies inside the list, which spans 200 to
        // 1200. A scroll aimed at the button therefore has a list beneath it.
        SceneObject& row = Place(list->Content()->GetSceneObject(), "Row", 0, 800, 1080, 200);
        row.AddComponent<Image>();
        row.AddComponent<Button>().SetCategoryAndName("Demo", "Row");
        SceneObject& plain = Place(canvasObject, "Plain", 0, 1300, 1080, 300);
        plain.AddComponent<UIView>().SetCategoryAndName("Demo", "Plain");
        SceneObject& covered = Place(canvasObject, "Lower", 0, 1600, 1080, 320);
        MakeList(covered, "Covered", 1600, 320);
        // Placed after the list and over the same box, so it lies on top and a scroll at the
        // list's centre meets the dim image first.
        Place(covered, "Dim", 0, 1600, 1080, 320).AddComponent<Image>().SetColor({0, 0, 0, 0.6f});
    }
};

std::string ShotsFolder(const std::string& name) {
    // The process id keeps test processes apart and the test name keeps tests apart. An old folder
    // is removed, so a shot found later was written by this run; the folder is not created here.
    auto dir = std::filesystem::temp_directory_path() / ("headless-driver-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

} // namespace

class HeadlessDriverTest : public ::testing::Test {
protected:
    // The order of these members matters: events is built on runtime, and driver on runtime,
    // events, renderer and shots. Members are constructed from top to bottom and destroyed in
    // reverse, so the driver goes before what it was given.
    platform::runtime::Runtime runtime;
    platform::ui::EventSystem events{runtime};
    platform::render::SceneRenderer renderer;
    DemoScene demo;
    ListScene lists;
    std::string shots = ShotsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    HeadlessDriver driver{runtime, events, renderer, shots};

    void SetUp() override {
        runtime.Scenes().RegisterScene("DemoScene", [this](platform::runtime::Scene& scene) { demo.Build(scene); });
        runtime.Scenes().RegisterScene("ListScene", [this](platform::runtime::Scene& scene) { lists.Build(scene); });
        // This name stands before the line number in failures, as in "demo.txt:3: ...".
        driver.SetScriptName("demo.txt");
    }

    // Runs the script from a fresh demo scene; the failure message, or "" when it passed.
    std::string RunScript(const std::string& source, const std::string& scene = "DemoScene") {
        std::string error;
        // A script that does not parse fails the test here, and its error is returned like a
        // failure of the run, so a caller that expects "" fails too.
        auto script = HeadlessScript::Parse("scene " + scene + "\n" + source, &error);
        EXPECT_TRUE(script) << error;
        if (!script) return error;
        std::string failure;
        return driver.Run(*script, &failure) ? "" : failure;
    }
};

// The tap at (540, 460) hits the middle of the name field, which spans 400 to 520. Typing arrives
// in pieces: after the second one the field holds นิดา, Backspace takes the last vowel away, and
// the third piece completes นิด้า.
TEST_F(HeadlessDriverTest, PlaysAScriptAgainstTheDemoSceneAndWritesItsShots) {
    std::string failure = RunScript(R"(
# the first screen, then a name, then the second screen
expect-visible Demo/Main
expect-hidden Demo/Second
expect-text Demo/Main วันนี้รู้สึก
shot main
tap-at 540 460
type นิด
type า
key Backspace
type ้า
expect-text Demo/Main นิด้า
shot typed
key Enter
tap Demo/Next
expect-hidden Demo/Main
expect-visible Demo/Second
expect-text Demo/Second หน้าที่สอง
wait 2s
wait 10f
shot second
)");
    EXPECT_EQ(failure, "");
    EXPECT_EQ(demo.nextTaps, 1);
    EXPECT_EQ(demo.endEdit, "นิด้า");
    for (const char* name : {"main", "typed", "second"}) {
        std::string error;
        auto png = platform::render::Image::LoadFile(shots + "/" + name + ".png", &error);
        ASSERT_NE(png, nullptr) << error;
        // Shots are written at half the canvas size: 1080 by 1920 becomes 540 by 960.
        EXPECT_EQ(png->Width(), 540);
        EXPECT_EQ(png->Height(), 960);
    }
}

TEST_F(HeadlessDriverTest, FailsNamingTheLineAndTheReason) {
    struct Case {
        const char* script;
        const char* line;   // the failing line as reported, with its number (the scene line is 1)
        const char* reason;
    };
    const Case cases[] = {
        {"expect-visible Demo/Main\nexpect-visible Demo/Missing\n", "demo.txt:3: expect-visible Demo/Missing",
         "no visible view or active button"},
        {"expect-visible Demo/Second", "demo.txt:2: expect-visible Demo/Second", "to be visible"},
        {"expect-hidden Demo/Main", "demo.txt:2: expect-hidden Demo/Main", "it is visible"},
        {"tap Demo/Nope", "demo.txt:2: tap Demo/Nope", "no button Demo/Nope exists"},
        {"tap Demo/Under", "demo.txt:2: tap Demo/Under", "a tap reaches \"Overlay\""},
        {"tap Demo/Off", "demo.txt:2: tap Demo/Off", "not tappable"},
        {"\n\n# typing first\ntype hello", "demo.txt:5: type hello", "no input field is focused"},
        {"expect-text Demo/Main ลาก่อน", "demo.txt:2: expect-text Demo/Main ลาก่อน", "สวัสดี วันนี้รู้สึกอย่างไรบ้าง"},
        {"scene NoSuchScene", "demo.txt:2: scene NoSuchScene", "no scene named \"NoSuchScene\""},
    };
    for (const Case& c : cases) {
        // Each case loads the scene again, so no case depends on the views another left open. The
        // tap counters are not reset, so the checks after the loop cover the whole table.
        std::string failure = RunScript(c.script);
        EXPECT_NE(failure.find(c.line), std::string::npos) << c.script << "\n" << failure;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << c.script << "\n" << failure;
    }
    EXPECT_EQ(demo.underTaps, 0) << "the button under the overlay was never tapped";
    EXPECT_EQ(demo.offTaps, 0);
}

TEST_F(HeadlessDriverTest, ATapAtTheCoveredButtonEndsOnTheOverlay) {
    // The same tap by coordinates is delivered, and stops at the blocking layer.
    EXPECT_EQ(RunScript("tap-at 540 1060\nexpect-visible Demo/Main"), "");
    EXPECT_EQ(demo.underTaps, 0);
}

TEST_F(HeadlessDriverTest, WaitsInTimeAndInFrames) {
    // An empty source only loads the scene, so the measurements below leave out any time that
    // loading takes.
    ASSERT_EQ(RunScript(""), "");
    auto script = HeadlessScript::Parse("wait 10f\nwait 1.5s\nwait 250ms");
    ASSERT_TRUE(script);
    double before = runtime.UnscaledTime();
    int64_t framesBefore = runtime.FrameCount();
    ASSERT_TRUE(driver.Run(*script));
    // At 60 frames a second 1.5 s is 90 frames and 250 ms is 15, so with the 10 explicit frames
    // the clock moves by 10 / 60 + 1.75 s.
    EXPECT_EQ(runtime.FrameCount() - framesBefore, 10 + 90 + 15);
    EXPECT_NEAR(runtime.UnscaledTime() - before, 10 / 60.0 + 1.75, 1e-6);
}

// The popup glows in an endless loop and closes itself on a timer, as the app's points popup
// does: neither may make a line take time it does not say.
TEST_F(HeadlessDriverTest, KeepsTimeAsTheWindowDoesWhileAPopupGlowsAndCountsDown) {
    ASSERT_EQ(RunScript(""), "");
    const double frame = runtime.FixedFrameSeconds();
    struct Step {
        const char* line;
        double seconds; // what the line takes on the virtual clock
    };
    // The tap: delivered in the next frame, then the popup's fade-in (0.25 s) plays out.
    const Step steps[] = {
        {"tap Demo/Award", frame + 0.25},
        {"shot popup", 0},
        {"expect-visible Demo/Popup", 0},
        {"expect-text Demo/Popup +50", 0},
        {"wait 1s", 1},
        {"wait 30f", 0.5},
        {"shot popup_later", 0},
        {"expect-visible Demo/Popup", 0},
        {"wait 500ms", 0.5},
        {"expect-hidden Demo/Popup", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        // Each line is run as a script of its own without a scene line, so the popup, its glow and
        // its timer carry on from step to step while the clock is read in between.
        auto script = HeadlessScript::Parse(step.line);
        ASSERT_TRUE(script);
        double before = runtime.UnscaledTime();
        std::string failure;
        ASSERT_TRUE(driver.Run(*script, &failure)) << failure;
        // One frame of tolerance, since the clock moves in whole frames.
        EXPECT_NEAR(runtime.UnscaledTime() - before, step.seconds, frame + 1e-6);
    }
    EXPECT_EQ(demo.awardTaps, 1);

    // The shots hold the popup: its card, lying at (140, 1300) logical, drawn at half size.
    for (const char* name : {"popup", "popup_later"}) {
        SCOPED_TRACE(name);
        std::string error;
        auto png = platform::render::Image::LoadFile(shots + "/" + name + ".png", &error);
        ASSERT_NE(png, nullptr) << error;
        // The point (200, 1700) is on the card but away from the glow, which ends at 1400, and
        // from the centred text, so it shows the plain card colour whatever the glow's alpha is.
        // In the shot it is pixel (100, 850).
        platform::render::Color card = png->PixelAt(200 / 2, 1700 / 2);
        EXPECT_NEAR(card.r, DemoScene::AWARD.r, 0.02);
        EXPECT_NEAR(card.g, DemoScene::AWARD.g, 0.02);
        EXPECT_NEAR(card.b, DemoScene::AWARD.b, 0.02);
    }
}

TEST_F(HeadlessDriverTest, ScrollsANamedListOrTheListUnderANamedButton) {
    // The list is looked up on each call, because the pointer is only set once the first script
    // has loaded the scene.
    auto top = [this] { return lists.list->Content()->GetScreenRect().y; };
    EXPECT_EQ(RunScript("scroll Demo/List 0 300", "ListScene"), "");
    EXPECT_FLOAT_EQ(top(), 200 - 300) << "positive DY shows content further down";
    // The row's centre is on the list: the list under it scrolls, back 100.
    ASSERT_TRUE(driver.Run(*HeadlessScript::Parse("scroll Demo/Row 0 -100\nexpect-visible Demo/Row")));
    // The offsets add up: 300 down and 100 back leave 200, so the content's top is at 0.
    EXPECT_FLOAT_EQ(top(), 200 - 200);
    // At its end a scroll moves nothing, and that is no failure: a person may do it too.
    ASSERT_TRUE(driver.Run(*HeadlessScript::Parse("scroll Demo/List 0 -5000")));
    // Going back 5000 from an offset of 200 stops at the start, where the content's top meets the
    // list's top again.
    EXPECT_FLOAT_EQ(top(), 200);
}

TEST_F(HeadlessDriverTest, AScrollThatCannotReachItsListFailsSayingWhy) {
    struct Case {
        const char* script;
        const char* reason;
    };
    // The centres follow from the boxes: Demo/Plain starts at 1300 and is 300 high, giving 1450;
    // Demo/Covered starts at 1600 and is 320 high, giving 1760. Both are 1080 wide, hence 540.
    const Case cases[] = {
        {"scroll Demo/Missing 0 100", "no visible view or active button Demo/Missing"},
        {"scroll Demo/Plain 0 100",
         "nothing under Demo/Plain can be scrolled: at its centre (540, 1450) a scroll reaches no "
         "scroll view"},
        {"scroll Demo/Covered 0 100",
         "scroll view Demo/Covered cannot be scrolled: at its centre (540, 1760) a scroll reaches no "
         "scroll view"},
    };
    for (const Case& c : cases) {
        std::string failure = RunScript(c.script, "ListScene");
        EXPECT_NE(failure.find(std::string("demo.txt:2: ") + c.script), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    }
}

TEST_F(HeadlessDriverTest, ASwipeDragsTheAreaUnderTheViewAndAHeldOneEndsAtTheRelease) {
    ASSERT_EQ(RunScript("expect-visible Demo/Plain", "ListScene"), "");
    auto* plain = platform::ui::UIRegistry::FindView("Demo", "Plain");
    ASSERT_NE(plain, nullptr);
    // The drag area is added to the loaded scene, so the scripts below must not load it again:
    // that would build a new view without the area and its listeners.
    auto& area = plain->GetSceneObject().AddComponent<platform::ui::DragArea>();
    std::vector<float> moves;
    int ends = 0;
    area.OnDrag().AddListener([&](const platform::ui::PointerDragEvent& e) { moves.push_back(e.position.x - e.pressPosition.x); });
    area.OnEndDrag().AddListener([&](const platform::ui::PointerDragEvent&) { ++ends; });

    ASSERT_TRUE(driver.Run(*HeadlessScript::Parse("swipe Demo/Plain -300 0 hold")));
    // One entry means that the swipe arrived as a single drag event carrying the full distance
    // from the press.
    EXPECT_EQ(moves, (std::vector<float>{-300}));
    EXPECT_EQ(ends, 0) << "still held";
    std::string reason;
    // Execute runs a single command and gives the bare reason. The refused swipe must leave the
    // held one alone: its 10 px do not show up in moves below.
    EXPECT_FALSE(driver.Execute(HeadlessScript::Parse("swipe Demo/Plain 10 0")->Commands()[0], &reason));
    EXPECT_NE(reason.find("release it first"), std::string::npos) << reason;
    ASSERT_TRUE(driver.Run(*HeadlessScript::Parse("release\nswipe Demo/Plain 200 0")));
    EXPECT_EQ(moves, (std::vector<float>{-300, 200}));
    // One end comes from the release of the held swipe, the other from the second swipe, which
    // lifts by itself.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(driver.Execute(HeadlessScript::Parse("release")->Commands()[0], &reason));
    EXPECT_NE(reason.find("no finger is down"), std::string::npos) << reason;
    // The list follows a swipe too, as it follows a drag in the window.
    ASSERT_TRUE(driver.Run(*HeadlessScript::Parse("swipe Demo/List 0 -300")));
    // A swipe follows the finger, so its sign is opposite to that of scroll: moving up by 300
    // shifts the content as "scroll 0 300" does.
    EXPECT_FLOAT_EQ(lists.list->Content()->GetScreenRect().y, 200 - 300);
}
