// The category and form lists keep their cells: a shorter list hides the rest, a longer one makes
// only the cells it lacks; backgrounds come five in turn and colours alternate from the even one.

#include "tests/quiz/QuizFixture.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "quiz/formlists/QuizFormCellFill.h"

#include <memory>

namespace quiz::testing {
namespace {

using platform::runtime::Color;

// Fills a list of probe cells and checks which cells are made, reused or hidden and which colours
// they receive. A probe only stores what the fill callback hands it, so the tests can read it
// back. The template's builder counts each cell it makes, which separates a new cell from a reused
// one.
struct ProbeCell : platform::runtime::Component {
    int item = -1;
    Color color{};
    Color background{};
};

class QuizFormCellFillTest : public QuizFixture {
protected:
    QuizFormCellFillTest() {
        content = &runtime.CreateObject("Content");
        fill.contentTransform = &platform::ui::RectTransform::Of(*content);
        fill.evenCellColor = {1, 0, 0, 1};
        fill.oddCellColor = {0, 0, 1, 1};
        // The red part runs from 0.1 to 0.5, so it tells which of the five backgrounds a cell
        // received.
        for (int i = 1; i <= 5; ++i) fill.cellBackground.push_back({i / 10.f, 0, 0, 1});
        using Template = foundation::ResourceTemplate<ProbeCell>;
        fill.cellObject = Template("Probe", std::make_shared<const Template::Builder>([this](platform::runtime::SceneObject* parent)
                                                                                         -> platform::runtime::SceneObject& {
            ++made;
            auto& object = parent->CreateChild("Probe");
            object.AddComponent<ProbeCell>();
            return object;
        }));
    }
    // The items are 0 to count - 1, so a cell's item should equal its position.
    void Fill(int count) {
        std::vector<int> items;
        for (int i = 0; i < count; ++i) items.push_back(i);
        fill.Fill(items, [](ProbeCell& cell, int item, Color color, Color background) {
            cell.item = item;
            cell.color = color;
            cell.background = background;
        });
    }
    int Shown() {
        int shown = 0;
        // Counts the cells' own active flag, and skips empty handles before looking at their
        // object.
        for (auto& cell : fill.cellList) shown += cell && cell->GetSceneObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    platform::runtime::SceneObject* content = nullptr;
    QuizFormCellFill<ProbeCell> fill;
    int made = 0;
};

TEST_F(QuizFormCellFillTest, CellsAreKeptHiddenAndMadeOnlyWhenTheListGrows) {
    Fill(5);
    EXPECT_EQ(made, 5);
    Fill(3);
    EXPECT_EQ(made, 5);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(fill.cellList[2]->item, 2);
    // Five cells exist and two of them are hidden. Both must come back into use before a sixth is
    // made.
    Fill(6);
    EXPECT_EQ(made, 6) << "five reused, one more";
    EXPECT_EQ(Shown(), 6);
    Fill(0);
    EXPECT_EQ(Shown(), 0) << "an empty list shows no stale cells";
}

TEST_F(QuizFormCellFillTest, BackgroundsComeFiveInTurnAndColoursAlternateFromTheEvenOne) {
    Fill(7);
    // Position i takes background i % 5 + 1, so the sixth and seventh cells start over at 1 and 2.
    const int backgrounds[] = {1, 2, 3, 4, 5, 1, 2};
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(fill.cellList[i]->background.r, backgrounds[i] / 10.f) << i;
        EXPECT_EQ(fill.cellList[i]->color, i % 2 == 0 ? fill.evenCellColor : fill.oddCellColor) << i;
    }
    // The fill before ended on the second background. Carrying on from there would give this first
    // cell 0.3.
    Fill(2);
    EXPECT_FLOAT_EQ(fill.cellList[0]->background.r, 0.1f) << "each fill starts again at the first";
}

} // namespace
} // namespace quiz::testing
