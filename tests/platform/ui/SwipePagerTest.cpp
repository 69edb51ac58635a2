/*
 * Drives drag areas and a swipe pager with queued pointer input, one runtime step per event, and
 * checks what they report and where the pages end up. A Finger turns a press, moves and a release
 * into that input, while listeners in the fixtures collect drags, ends and page changes for the
 * tests to read after the steps. The pager tests go from page layout through the snap at the
 * release to an indicator whose dots mirror and steer the same pager.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SwipePager.h"
#include "platform/ui/Toggle.h"

#include <vector>

using namespace platform::ui;
using platform::runtime::Vector2;

namespace {

// A drag as the window sends it: the press, moves at the press point (the finger's movement
// reversed), the release where the finger is.
struct Finger {
    platform::runtime::Runtime& runtime;
    Vector2 press;
    // Where the finger is now. Down resets it to the press point, so Down has to come before
    // MoveBy and Up.
    Vector2 at;

    void Down() {
        at = press;
        runtime.GetInput().QueuePointerDown(press);
        runtime.Step();
    }
    void MoveBy(float dx, float dy = 0) {
        // The position adds up over the moves, but the scroll is still queued at the press point
        // with the opposite sign: a finger going 100 left queues a delta of +100.
        at = at + Vector2{dx, dy};
        runtime.GetInput().QueueScroll(press, {-dx, -dy});
        runtime.Step();
    }
    void Up() {
        runtime.GetInput().QueuePointerUp(at);
        runtime.Step();
    }
};

} // namespace

// Both vectors outlive a single drag, so a test that makes several drags sees them all added up.
class DragAreaTest : public UiFixture {
protected:
    DragArea& MakeArea(SceneObject& parent, const std::string& name, float left, float top, float width, float height) {
        auto& area = Place(parent, name, left, top, width, height).AddComponent<DragArea>();
        area.OnDrag().AddListener([this](const PointerDragEvent& e) { drags.push_back(e.position); });
        area.OnEndDrag().AddListener([this](const PointerDragEvent& e) { ends.push_back(e); });
        return area;
    }
    std::vector<Vector2> drags;
    std::vector<PointerDragEvent> ends;
};

TEST_F(DragAreaTest, FollowsAPressedDragAndEndsItAtTheRelease) {
    DragArea& area = MakeArea(canvasObject, "Area", 0, 0, 1080, 1920);
    Finger finger{runtime, {540, 900}, {}};
    finger.Down();
    finger.MoveBy(-100);
    finger.MoveBy(-50, 20);
    // Reported positions are the press plus all movement so far: 540 - 100 = 440, then 440 - 50 =
    // 390 and 900 + 20 = 920.
    EXPECT_EQ(drags, (std::vector<Vector2>{{440, 900}, {390, 920}}));
    // Held still: the drag goes on.
    runtime.Step(5);
    EXPECT_TRUE(area.IsDragging());
    EXPECT_TRUE(ends.empty());
    finger.Up();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].pressPosition, (Vector2{540, 900}));
    EXPECT_EQ(ends[0].position, (Vector2{390, 920}));
    EXPECT_FALSE(area.IsDragging());
}

TEST_F(DragAreaTest, ADragWithoutAPressEndsAtTheFirstFrameWithoutAMove) {
    MakeArea(canvasObject, "Area", 0, 0, 1080, 1920);
    // A bare scroll with no pointer down. Its delta is the reverse of the finger's movement, so
    // +120 puts the drag at 540 - 120 = 420.
    runtime.GetInput().QueueScroll({540, 900}, {120, 0});
    runtime.Step();
    EXPECT_EQ(drags.size(), 1u);
    EXPECT_TRUE(ends.empty());
    runtime.Step();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].position, (Vector2{420, 900}));
}

TEST_F(DragAreaTest, TakesTheDragFromTheListUnderItAndIgnoresOnesCoveredOrSwitchedOff) {
    // A list under the area: the area takes the drag, the list stays.
    SceneObject& list = Place(canvasObject, "List", 0, 0, 1080, 1920);
    auto& scroll = list.AddComponent<ScrollView>();
    auto& content = RectTransform::Of(list.CreateChild("Content"));
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({1080, 5000});
    scroll.SetContent(&content);
    DragArea& area = MakeArea(canvasObject, "Area", 0, 0, 1080, 1000);
    // A null result means no scroll view took the scroll; the recorded drag shows that the area
    // got it instead.
    EXPECT_EQ(events.Scroll({540, 500}, {0, 100}), nullptr);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    EXPECT_EQ(drags.size(), 1u);
    // This drag has no press, so it ends on a frame without a move. Stepping here finishes it
    // before the next scroll is sent.
    runtime.Step(2);

    // Outside the area the list scrolls as before.
    EXPECT_EQ(events.Scroll({540, 1500}, {0, 100}), &scroll);

    // A dialog drawn over the area from outside it covers it.
    SceneObject& dialog = Place(canvasObject, "Dialog", 0, 0, 1080, 600);
    dialog.AddComponent<platform::ui::Image>();
    // The dialog reaches down to 600 and the area to 1000, so 300 is covered while 800 still finds
    // the area.
    EXPECT_EQ(DragArea::At(runtime, events, {540, 300}), nullptr);
    EXPECT_EQ(DragArea::At(runtime, events, {540, 800}), &area);
    dialog.SetActive(false);

    // A group that takes no pointer input hides it.
    CanvasGroup::Of(area.GetSceneObject()).SetBlocksRaycasts(false);
    // The dialog was switched off first, so the group alone accounts for the null here.
    EXPECT_EQ(DragArea::At(runtime, events, {540, 300}), nullptr);
}

// A pager 800 wide whose left edge is at 140, with three pages. The constructor ends with a step,
// so tests start with the pages laid out and a frame already run.
class SwipePagerTest : public UiFixture {
protected:
    static constexpr float WIDTH = 800;

    SwipePagerTest() {
        SceneObject& object = Place(canvasObject, "Pager", 140, 400, WIDTH, 1000);
        pager = &object.AddComponent<SwipePager>();
        content = &object.CreateChild("Content");
        pager->SetContent(&RectTransform::Of(*content));
        for (int i = 0; i < 3; ++i) content->CreateChild("Page" + std::to_string(i));
        pager->OnPageChanged().AddListener([this](int page) { changes.push_back(page); });
        runtime.Step();
    }
    // The content's x from its rest at page 0.
    float ContentX() { return RectTransform::Of(*content).AnchoredPosition().x; }
    // One whole gesture from the middle of the pager. The 400 ms at the end let the snap animation
    // finish, so callers can check resting positions straight away.
    void Swipe(float dx) {
        Finger finger{runtime, {540, 900}, {}};
        finger.Down();
        finger.MoveBy(dx);
        finger.Up();
        runtime.AdvanceMillis(400);
    }

    SwipePager* pager = nullptr;
    SceneObject* content = nullptr;
    std::vector<int> changes;
};

TEST_F(SwipePagerTest, LaysOutItsActivePagesSideBySide) {
    EXPECT_EQ(pager->PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Rect page = RectTransform::Of(content->GetChild(i)).GetScreenRect();
        // Pages start one width apart: 140, 940 and 1740.
        EXPECT_FLOAT_EQ(page.x, 140 + i * WIDTH);
        EXPECT_FLOAT_EQ(page.width, WIDTH);
        EXPECT_FLOAT_EQ(page.height, 1000);
    }
    // An inactive page takes no slot: the third child moves up to the second place, at 140 + 800 =
    // 940.
    content->GetChild(1).SetActive(false);
    runtime.Step();
    EXPECT_EQ(pager->PageCount(), 2);
    EXPECT_FLOAT_EQ(RectTransform::Of(content->GetChild(2)).GetScreenRect().x, 140 + WIDTH);
}

TEST_F(SwipePagerTest, AReleaseSnapsToAWholePageByTheThreshold) {
    struct Case {
        int from;
        float dx;
        int to;
    };
    const float threshold = SwipePager::SNAP_RATIO * WIDTH;
    // The threshold itself turns the page and one unit less does not, in both directions. The last
    // two cases pull past an end and stay on the page they started from.
    for (const Case& c : {Case{0, -threshold, 1}, Case{0, -(threshold - 1), 0}, Case{1, threshold, 0},
                          Case{1, threshold - 1, 1}, Case{1, -700, 2}, Case{2, -700, 2}, Case{0, 700, 0}}) {
        // Puts the pager on the case's own starting page, whatever page the case before it ended
        // on.
        pager->GoToPage(c.from, true);
        Swipe(c.dx);
        EXPECT_EQ(pager->CurrentPage(), c.to) << "from " << c.from << " by " << c.dx;
        EXPECT_FLOAT_EQ(ContentX(), -c.to * WIDTH) << "from " << c.from << " by " << c.dx;
    }
}

TEST_F(SwipePagerTest, APageFollowsTheFingerAndIsDampedBeyondEitherEnd) {
    // The arguments are page, page count, page width and drag. Page 1 rests at -800, so a drag of
    // -100 between pages gives -900 undamped.
    EXPECT_FLOAT_EQ(SwipePager::OffsetFor(1, 3, WIDTH, -100), -WIDTH - 100);
    EXPECT_FLOAT_EQ(SwipePager::OffsetFor(0, 3, WIDTH, 100), 100 * SwipePager::END_DAMPING);
    EXPECT_FLOAT_EQ(SwipePager::OffsetFor(2, 3, WIDTH, -100), -2 * WIDTH - 100 * SwipePager::END_DAMPING);
    // A single page is both the first and the last, so a drag to the left is damped here too.
    EXPECT_FLOAT_EQ(SwipePager::OffsetFor(0, 1, WIDTH, -100), -100 * SwipePager::END_DAMPING);

    Finger finger{runtime, {540, 900}, {}};
    finger.Down();
    finger.MoveBy(200);
    EXPECT_FLOAT_EQ(ContentX(), 200 * SwipePager::END_DAMPING);
    finger.Up();
    runtime.AdvanceMillis(400);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    // Springing back to the page it came from is not a page change, so nothing is reported.
    EXPECT_TRUE(changes.empty());
}

TEST_F(SwipePagerTest, TheIndicatorsDotsFollowThePagerAndSendItToTheirPage) {
    SceneObject& dots = Place(canvasObject, "Dots", 140, 1420, WIDTH, 40);
    auto& indicator = dots.AddComponent<PageIndicator>();
    indicator.SetPager(pager);
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        SceneObject& dot = Place(dots, "Dot" + std::to_string(i), 140 + i * 60, 1420, 40, 40);
        dot.AddComponent<platform::ui::Image>();
        toggles.push_back(&dot.AddComponent<Toggle>());
    }
    indicator.GoToScreen(0);
    EXPECT_EQ(indicator.DotCount(), 3);
    // Reads the toggles anew on each call, so the same lambda can check the dots before and after
    // a move.
    auto on = [&] {
        std::vector<bool> states;
        for (Toggle* t : toggles) states.push_back(t->IsOn());
        return states;
    };
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));

    Swipe(-500);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false}));

    // The middle of the third dot: dots are 60 apart and 40 wide, so x is 140 + 120 + 20 = 280,
    // and y is 1420 + 20.
    events.Tap({140 + 2 * 60 + 20, 1440});
    runtime.AdvanceMillis(400);
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(ContentX(), -2 * WIDTH);

    // Disabled it leaves the pager alone.
    indicator.SetEnabled(false);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(pager->CurrentPage(), 2);
}
