#pragma once

#include "foundation/list/BaseCell.h"
#include "foundation/list/ContentPadding.h"
#include "foundation/list/Direction.h"
#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Vector2.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <chrono>
#include <exception>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace foundation {

// A list of items of type T over a small pool of cells that covers the visible window (plus
// activePadding): a cell that scrolls out at one end moves to the other and is bound to the
// next item. Placed on the scroll view's object; the cell template's root carries a BaseCell<T>.
// A derived list adds InitScrollview(list), which sets CellData; it may give cells different
// lengths through GetCellSize. A cell length and spacing that add up to 0 or less cannot cover
// a window: filling and moving stop when a step makes no progress (logged once).
template <class T> class BaseController : public platform::runtime::Component {
public:
    using Cell = BaseCell<T>;
    using CellTemplate = ResourceTemplate<BaseCell<T>>;
    using Vector2 = platform::runtime::Vector2;

    static constexpr float FADE_DURATION = 0.1f;
    static constexpr const char* NO_PROGRESS_WARNING =
        "[BaseController] cells make no progress along the axis (cell size + spacing <= 0); stopped";

    const std::vector<T>& CellData() const { return cellData; }
    // Stores the list and rebuilds the cells from item 0.
    void SetCellData(std::vector<T> list) {
        cellData = std::move(list);
        ReloadData(true);
    }
    void ReloadData(bool isReset);
    // Jumps so that item index is at the top; one unit value once the jump has settled.
    platform::rx::Observable<platform::rx::Unit> ScrolledToIndex(int index, float offset);
    virtual float GetCellSize(int index) const {
        (void)index;
        return defaultCellSize;
    }
    const std::list<Cell*>& GetCells() const { return cells; }
    void OnScrolled(Vector2 position);

    float ActiveHeadEdge() const;
    float ActiveTailEdge() const;
    float CellsHeadEdge() const;
    float CellsTailEdge() const;

    // Scene settings.
    Direction ScrollDirection() const { return scrollDirection; }
    void SetScrollDirection(Direction value) {
        scrollDirection = value;
        AnchorContent();
    }
    bool ScrollReverse() const { return scrollReverse; }
    void SetScrollReverse(bool value) {
        scrollReverse = value;
        AnchorContent();
    }
    const CellTemplate& CellObject() const { return cellObject; }
    void SetCellObject(CellTemplate value) { cellObject = std::move(value); }
    float DefaultCellSize() const { return defaultCellSize; }
    void SetDefaultCellSize(float value) { defaultCellSize = value; }
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    const ContentPadding& GetContentPadding() const { return contentPadding; }
    void SetContentPadding(ContentPadding value) { contentPadding = value; }
    float ActivePadding() const { return activePadding; }
    void SetActivePadding(float value) { activePadding = value; }
    platform::ui::ScrollView* GetScrollView() const { return scrollView.Get(); }
    Vector2 ScrollPosition() const { return scrollPosition; }
    bool IsUpdateContent() const { return isUpdateContent; }

protected:
    void Awake() override { Bind(); }

    // False when no cell could be made (no template, or one whose root has no BaseCell<T>).
    bool CreateCell(int index);
    void UpdateCell(Cell& cell, int index);
    void UpdateCells();
    void FillCells();
    void ReuseCells(Vector2 scrollVector);
    void MoveCellFirstToLast();
    void MoveCellLastToFirst();

private:
    // Takes the own rect and the scroll view once both exist, and anchors the content.
    void Bind();
    void AnchorContent();
    platform::ui::RectTransform* Content() const;
    bool IsVertical() const { return scrollDirection == Direction::Vertical; }
    void PlaceAfter(Cell& cell, const Cell& last);
    void PlaceBefore(Cell& cell, const Cell& first);
    void PlaceFirst(Cell& cell);
    void SetCrossAxisOffsets(Cell& cell);
    // Moves first cells to the end while the window's tail is not covered (the jump's settling).
    void CoverTail();
    // Whether a loop step moved the watched edge forward; warns once when it did not.
    bool Progressed(float before, float after);
    void SettleJump(float targetY, float offset);

    Direction scrollDirection = Direction::Vertical;
    bool scrollReverse = false;
    CellTemplate cellObject;
    float defaultCellSize = 200;
    float spacing = 20;
    ContentPadding contentPadding;
    float activePadding = 0;
    platform::runtime::Handle<platform::ui::RectTransform> rectTransform;
    platform::runtime::Handle<platform::ui::ScrollView> scrollView;
    Vector2 scrollPosition;
    std::list<Cell*> cells;
    std::vector<T> cellData;
    bool isUpdateContent = true;
    bool warnedNoProgress = false;
};

} // namespace foundation

#include "foundation/list/BaseController.inl"
