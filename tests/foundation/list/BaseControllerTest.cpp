/*
 * Drives a scrolling list of ints through a runtime and checks which cells exist, which are shown
 * and what they hold. The fixture builds an object with a scroll view, a content child and the
 * list; each test hands items to the list, then scrolls, reloads or asks for a jump. After new
 * items or a scroll the tests step the runtime before they look, because the list does its work in
 * the frame. Results are read from the cells and from the content's size and position.
 */
#include "foundation/list/BaseController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

using platform::runtime::SceneObject;
using platform::runtime::Vector2;
using platform::ui::RectTransform;

class NumberCell : public foundation::BaseCell<int> {
public:
    // Counts the calls as well as storing the item, so a test can tell a second bind of the same
    // value from no bind at all.
    void UpdateContent(const int& item) override {
        shown = item;
        ++binds;
    }
    int shown = -1;
    int binds = 0;
};

class NumberList : public foundation::BaseController<int> {
public:
    void InitScrollview(std::vector<int> list) { SetCellData(std::move(list)); }
    // The condition asks whether a size was set, not whether it is non-zero, so an explicit 0
    // reaches the list instead of the base class's size.
    float GetCellSize(int index) const override { return cellSize ? *cellSize : BaseController::GetCellSize(index); }
    std::optional<float> cellSize;
};

// The builder puts a NumberCell on the cells it makes, which is what allows the static_casts from
// BaseCell to NumberCell in the tests.
foundation::ResourceTemplate<foundation::BaseCell<int>> CellTemplate() {
    using Template = foundation::ResourceTemplate<foundation::BaseCell<int>>;
    return Template("NumberCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
                        SceneObject& cell = parent->CreateChild("NumberCell");
                        RectTransform::Of(cell);
                        cell.AddComponent<NumberCell>();
                        return cell;
                    }));
}

class BaseControllerTest : public ::testing::Test {
protected:
    static constexpr float VIEW_HEIGHT = 1000;

    BaseControllerTest() {
        SceneObject& object = runtime.CreateObject("List");
        RectTransform::Of(object).SetSizeDelta({1080, VIEW_HEIGHT});
        SceneObject& contentObject = object.CreateChild("Content");
        content = &RectTransform::Of(contentObject);
        scroll = &object.AddComponent<platform::ui::ScrollView>();
        scroll->SetContent(content);
        list = &object.AddComponent<NumberList>();
        list->SetCellObject(CellTemplate());
        // The 30 lies above item 0; together with the 40 it is the 70 in the content height
        // expected later.
        list->SetContentPadding({10, 10, 30, 40});
    }

    static std::vector<int> Items(int count) {
        std::vector<int> items(static_cast<size_t>(count));
        // Values start at 1000, so index 5 holds 1005 and a cell that shows its index or the
        // initial -1 cannot pass for a bound one.
        std::iota(items.begin(), items.end(), 1000);
        return items;
    }

    // Moves the content down the list by distance and lets the scroll view report it.
    void ScrollBy(float distance) {
        content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{0, distance});
        runtime.Step();
    }

    // Every shown cell shows the item of its index; shown cells cover the window.
    void ExpectBound() const {
        for (auto* cell : list->GetCells()) {
            auto& number = static_cast<NumberCell&>(*cell);
            // A cell may carry an index outside the data when the list is shorter than the window.
            // Such a cell has to be hidden, and its index must not be used to look up an item.
            bool inRange = cell->dataIndex >= 0 && cell->dataIndex < static_cast<int>(list->CellData().size());
            EXPECT_EQ(cell->GetSceneObject().ActiveSelf(), inRange) << cell->dataIndex;
            if (inRange) {
                EXPECT_EQ(number.shown, list->CellData()[static_cast<size_t>(cell->dataIndex)]);
            }
        }
        // The first cell reaches into the window (or is item 0 below the top padding); the last
        // reaches past its end.
        EXPECT_LE(list->CellsHeadEdge(), list->ActiveHeadEdge() + list->Spacing() + list->GetContentPadding().top + 1);
        // A gap after the last cell counts as covered, hence the spacing. The slack of 1 absorbs
        // rounding: above 2,097,152 neighbouring floats are already 0.25 apart.
        EXPECT_GE(list->CellsTailEdge() + list->Spacing(), list->ActiveTailEdge() - 1);
    }

    // Needs at least one cell, since front() has nothing to return on an empty container.
    int FirstIndex() const { return list->GetCells().front()->dataIndex; }

    platform::runtime::Runtime runtime;
    RectTransform* content = nullptr;
    platform::ui::ScrollView* scroll = nullptr;
    NumberList* list = nullptr;
};

TEST_F(BaseControllerTest, KeepsAConstantNumberOfCellsOverTenThousandItems) {
    list->InitScrollview(Items(10000));
    runtime.Step();
    EXPECT_EQ(list->GetCells().size(), 5u); // 30 of padding, then 1000 of window over 220 per cell
    // That is 2,000,200 for cells, 200,000 for gaps and 70 for padding, 2,200,270 in all: one cell
    // and one gap more than the items themselves take up.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 10001 * 200.0f + 10000 * 20.0f + 70);
    ExpectBound();
    // Bounded by the window, not the items: 5 or 6 cells (6 when one is cut at each end).
    size_t most = 0;
    for (int step = 0; step < 500; ++step) {
        // 500 steps reach 2,199,250, which is 20 short of the furthest offset, 2,200,270 less the
        // window's 1000.
        ScrollBy(4398.5f); // ends just before the content's end
        ASSERT_GE(list->GetCells().size(), 5u);
        ASSERT_LE(list->GetCells().size(), 6u);
        most = std::max(most, list->GetCells().size());
    }
    const size_t cells = list->GetCells().size();
    ExpectBound();
    EXPECT_GT(FirstIndex(), 9000);
    // Back up in small steps: cells come round from the other end.
    // 310 against 220 per cell lands exactly on cell edges now and then.
    for (int step = 0; step < 50; ++step) {
        // 22 of these steps make 6820, exactly 31 cells of 220, so the walk meets both cut and
        // uncut edges.
        ScrollBy(-310);
        ASSERT_LE(list->GetCells().size(), most);
    }
    EXPECT_LE(list->GetCells().size(), most);
    EXPECT_GE(list->GetCells().size(), cells - 1);
    EXPECT_EQ(most, 6u);
    ExpectBound();
    // A new list returns to the start and binds from item 0.
    list->InitScrollview(Items(3));
    runtime.Step();
    EXPECT_EQ(FirstIndex(), 0);
    // By the sum used above, three items need 4 * 200 + 3 * 20 + 70 = 930, less than the window,
    // so the content takes the window's height instead.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, VIEW_HEIGHT);
    ExpectBound();
}

TEST_F(BaseControllerTest, ShortListsFillTheWindowWithHiddenCells) {
    // The second pass gives new items to a list that already has cells, so a cell hidden for lack
    // of data has to come back for item 0.
    for (int count : {0, 1}) {
        list->InitScrollview(Items(count));
        runtime.Step();
        ExpectBound();
        int shown = 0;
        for (auto* cell : list->GetCells()) {
            shown += cell->GetSceneObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, count);
        EXPECT_GE(list->GetCells().size(), 5u);
    }
    // ReloadData(false) rebinds in place.
    auto& first = static_cast<NumberCell&>(*list->GetCells().front());
    int binds = first.binds;
    // No frame is stepped here: the bind has to happen inside the call, once, and on the cell
    // object that was already there.
    list->ReloadData(false);
    EXPECT_EQ(first.binds, binds + 1);
}

TEST_F(BaseControllerTest, JumpsToAnItemWithAndWithoutAFade) {
    list->InitScrollview(Items(10000));
    runtime.Step();
    for (bool fade : {false, true}) {
        if (fade) {
            platform::ui::CanvasGroup::Of(content->GetSceneObject());
        }
        int emitted = 0;
        list->ScrolledToIndex(fade ? 4000 : 5000, 0).Subscribe([&](platform::rx::Unit) { ++emitted; });
        // The list stops updating its content while a jump is under way and takes it up again by
        // the time the jump emits.
        EXPECT_FALSE(list->IsUpdateContent());
        for (int i = 0; i < 60 && emitted == 0; ++i) {
            runtime.Step();
        }
        EXPECT_EQ(emitted, 1);
        EXPECT_TRUE(list->IsUpdateContent());
        int index = fade ? 4000 : 5000;
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, index * 220.0f);
        // The target offset leaves out the top padding, so cell 4999 still reaches 10 into the
        // window: it ends at 30 + 4999 * 220 + 200 = 1,100,010 against an offset of 1,100,000.
        // Hence the tolerance of one index.
        EXPECT_NEAR(FirstIndex(), index, 1);
        EXPECT_LE(list->GetCells().size(), 6u);
        ExpectBound();
        if (fade) {
            EXPECT_FLOAT_EQ(platform::ui::CanvasGroup::Of(content->GetSceneObject()).Alpha(), 1.0f);
        }
    }
}

TEST_F(BaseControllerTest, ACellSizeOfZeroDoesNotHang) {
    std::vector<std::string> warnings;
    // The sink writes to a local vector through a reference, so the previous sink must be put back
    // before this test returns.
    auto previous = platform::runtime::Log::SetSink([&](platform::runtime::LogLevel, const std::string& line) {
        warnings.push_back(line);
    });
    list->cellSize = 0.0f;
    // With size and spacing both 0, adding a cell never moves the tail edge, so a loop that fills
    // the window by edges alone would not end.
    list->SetSpacing(0);
    list->InitScrollview(Items(10000));
    runtime.Step();
    ScrollBy(3000);
    ScrollBy(-1000);
    list->ScrolledToIndex(500, 0).Subscribe();
    runtime.Step(3);
    platform::runtime::Log::SetSink(previous);
    EXPECT_LE(list->GetCells().size(), 3u);
    EXPECT_NE(std::count(warnings.begin(), warnings.end(), std::string(NumberList::NO_PROGRESS_WARNING)), 0);
}

} // namespace
