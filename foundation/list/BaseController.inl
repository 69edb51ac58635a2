// Definitions of BaseController<T>; included by BaseController.h only.

namespace foundation {

template <class T> void BaseController<T>::Bind() {
    if (!rectTransform) {
        rectTransform = &platform::ui::RectTransform::Of(GetSceneObject());
    }
    if (!scrollView) {
        if (auto* found = GetSceneObject().template GetComponent<platform::ui::ScrollView>()) {
            scrollView = found;
            found->OnValueChanged().AddListener([handle = platform::runtime::Handle<BaseController>(this)](Vector2 position) {
                if (auto* self = handle.Get()) {
                    self->OnScrolled(position);
                }
            });
            AnchorContent();
        }
    }
}

template <class T> platform::ui::RectTransform* BaseController<T>::Content() const {
    return scrollView ? scrollView->Content() : nullptr;
}

template <class T> void BaseController<T>::AnchorContent() {
    platform::ui::RectTransform* content = Content();
    if (!content) {
        return;
    }
    // The pivot sits on the starting edge too, so the anchored position measures that edge.
    if (IsVertical()) {
        content->SetAnchors(scrollReverse ? Vector2{0, 0} : Vector2{0, 1}, scrollReverse ? Vector2{1, 0} : Vector2{1, 1});
        content->SetPivot(scrollReverse ? Vector2{0.5f, 0} : Vector2{0.5f, 1});
    } else {
        content->SetAnchors(scrollReverse ? Vector2{1, 0} : Vector2{0, 0}, scrollReverse ? Vector2{1, 1} : Vector2{0, 1});
        content->SetPivot(scrollReverse ? Vector2{1, 0.5f} : Vector2{0, 0.5f});
    }
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
}

template <class T> float BaseController<T>::ActiveHeadEdge() const {
    const platform::ui::RectTransform* content = Content();
    if (!content || !rectTransform) {
        return 0;
    }
    Vector2 a = content->AnchoredPosition();
    Vector2 c = content->Size();
    float p = activePadding;
    if (IsVertical()) {
        return scrollReverse ? c.y - a.y - p : a.y - p;
    }
    return scrollReverse ? c.x + a.x - p : -a.x - p;
}

template <class T> float BaseController<T>::ActiveTailEdge() const {
    const platform::ui::RectTransform* content = Content();
    if (!content || !rectTransform) {
        return 0;
    }
    Vector2 a = content->AnchoredPosition();
    Vector2 c = content->Size();
    Vector2 v = rectTransform->Size();
    float p = activePadding;
    if (IsVertical()) {
        return scrollReverse ? c.y - a.y + v.y + p : a.y + v.y + p;
    }
    return scrollReverse ? c.x + a.x + v.x + p : v.x - a.x + p;
}

template <class T> float BaseController<T>::CellsHeadEdge() const {
    if (cells.empty()) {
        return static_cast<float>(IsVertical() ? (scrollReverse ? contentPadding.bottom : contentPadding.top)
                                               : (scrollReverse ? contentPadding.right : contentPadding.left));
    }
    const Cell& first = *cells.front();
    if (IsVertical()) {
        return scrollReverse ? first.Bottom() : -first.Top();
    }
    return scrollReverse ? -first.Right() : first.Left();
}

template <class T> float BaseController<T>::CellsTailEdge() const {
    if (cells.empty()) {
        return static_cast<float>(IsVertical() ? (scrollReverse ? contentPadding.top : contentPadding.bottom)
                                               : (scrollReverse ? contentPadding.left : contentPadding.right));
    }
    const Cell& last = *cells.back();
    if (IsVertical()) {
        return scrollReverse ? last.Top() : -last.Bottom();
    }
    return scrollReverse ? -last.Left() : last.Right();
}

template <class T> void BaseController<T>::PlaceFirst(Cell& cell) {
    if (IsVertical()) {
        scrollReverse ? cell.SetBottom(static_cast<float>(contentPadding.bottom))
                      : cell.SetTop(static_cast<float>(-contentPadding.top));
    } else {
        scrollReverse ? cell.SetRight(static_cast<float>(-contentPadding.right))
                      : cell.SetLeft(static_cast<float>(contentPadding.left));
    }
}

template <class T> void BaseController<T>::PlaceAfter(Cell& cell, const Cell& last) {
    if (IsVertical()) {
        scrollReverse ? cell.SetBottom(last.Top() + spacing) : cell.SetTop(last.Bottom() - spacing);
    } else {
        scrollReverse ? cell.SetRight(last.Left() - spacing) : cell.SetLeft(last.Right() + spacing);
    }
}

template <class T> void BaseController<T>::PlaceBefore(Cell& cell, const Cell& first) {
    if (IsVertical()) {
        scrollReverse ? cell.SetTop(first.Bottom() - spacing) : cell.SetBottom(first.Top() + spacing);
    } else {
        scrollReverse ? cell.SetLeft(first.Right() + spacing) : cell.SetRight(first.Left() - spacing);
    }
}

template <class T> void BaseController<T>::SetCrossAxisOffsets(Cell& cell) {
    if (IsVertical()) {
        cell.SetOffsetHorizontal(static_cast<float>(contentPadding.left), static_cast<float>(contentPadding.right));
    } else {
        cell.SetOffsetVertical(static_cast<float>(contentPadding.top), static_cast<float>(contentPadding.bottom));
    }
}

template <class T> void BaseController<T>::ReloadData(bool isReset) {
    Bind();
    platform::ui::RectTransform* content = Content();
    if (!content || !rectTransform) {
        platform::runtime::Log::Error("[BaseController] no scroll view with a content rect on " + GetSceneObject().Name());
        return;
    }
    float total = 0;
    for (int i = 0; i <= static_cast<int>(cellData.size()); ++i) {
        total += GetCellSize(i) + (i > 0 ? spacing : 0);
    }
    Vector2 size = content->SizeDelta();
    Vector2 view = rectTransform->Size();
    if (IsVertical()) {
        float length = total + static_cast<float>(contentPadding.top + contentPadding.bottom);
        size.y = length > view.y ? length : view.y;
    } else {
        float length = total + static_cast<float>(contentPadding.left + contentPadding.right);
        size.x = length > view.x ? length : view.x;
    }
    content->SetSizeDelta(size);
    if (isReset) {
        for (Cell* cell : cells) {
            cell->GetSceneObject().Destroy();
        }
        cells.clear();
        scrollView->SetNormalizedPosition(content->AnchorMin());
        scrollView->OnValueChanged().Invoke(scrollView->NormalizedPosition());
        return;
    }
    UpdateCells();
    FillCells();
}

template <class T> bool BaseController<T>::CreateCell(int index) {
    platform::ui::RectTransform* content = Content();
    if (!cellObject || !content) {
        return false;
    }
    Cell* cell = nullptr;
    try {
        cell = &cellObject.Instantiate(&content->GetSceneObject());
    } catch (const std::exception& error) {
        // A template without the cell component cannot serve; forget it rather than fail again.
        platform::runtime::Log::Error(std::string("[BaseController] ") + error.what());
        cellObject = CellTemplate();
        return false;
    }
    cell->SetAnchors(content->AnchorMin(), content->AnchorMax());
    cell->GetSceneObject().SetParent(&content->GetSceneObject(), false);
    UpdateCell(*cell, index);
    if (cells.empty()) {
        PlaceFirst(*cell);
    } else {
        PlaceAfter(*cell, *cells.back());
    }
    SetCrossAxisOffsets(*cell);
    cells.push_back(cell);
    return true;
}

template <class T> void BaseController<T>::UpdateCell(Cell& cell, int index) {
    cell.dataIndex = index;
    if (index >= 0 && index < static_cast<int>(cellData.size())) {
        IsVertical() ? cell.SetHeight(GetCellSize(index)) : cell.SetWidth(GetCellSize(index));
        if (isUpdateContent) {
            cell.UpdateContent(cellData[static_cast<size_t>(index)]);
        }
        cell.GetSceneObject().SetActive(true);
    } else {
        cell.GetSceneObject().SetActive(false);
    }
}

template <class T> void BaseController<T>::UpdateCells() {
    if (cells.empty()) {
        return;
    }
    auto it = cells.begin();
    UpdateCell(**it, (*it)->dataIndex);
    Cell* previous = *it;
    for (++it; it != cells.end(); ++it) {
        UpdateCell(**it, previous->dataIndex + 1);
        PlaceAfter(**it, *previous);
        SetCrossAxisOffsets(**it);
        previous = *it;
    }
}

template <class T> bool BaseController<T>::Progressed(float before, float after) {
    if (after > before) {
        return true;
    }
    if (!warnedNoProgress) {
        warnedNoProgress = true;
        platform::runtime::Log::Warning(NO_PROGRESS_WARNING);
    }
    return false;
}

template <class T> void BaseController<T>::FillCells() {
    if (cells.empty() && !CreateCell(0)) {
        return;
    }
    while (ActiveTailEdge() >= CellsTailEdge() + spacing) {
        float before = CellsTailEdge();
        if (!CreateCell(cells.back()->dataIndex + 1)) {
            return;
        }
        if (!Progressed(before, CellsTailEdge())) {
            // A cell that covers nothing is taken back, so repeated fills do not pile them up.
            cells.back()->GetSceneObject().Destroy();
            cells.pop_back();
            return;
        }
    }
}

template <class T> void BaseController<T>::OnScrolled(Vector2 position) {
    ReuseCells(position - scrollPosition);
    FillCells();
    scrollPosition = position;
}

template <class T> void BaseController<T>::ReuseCells(Vector2 scrollVector) {
    if (cells.empty()) {
        return;
    }
    float along = IsVertical() ? scrollVector.y : scrollVector.x;
    if (scrollReverse) {
        along = -along;
    }
    if (along == 0) {
        return;
    }
    bool headLoop = IsVertical() ? along < 0 : along > 0;
    if (headLoop) {
        while (ActiveHeadEdge() >= CellsHeadEdge() + GetCellSize(cells.front()->dataIndex)) {
            float before = CellsHeadEdge();
            MoveCellFirstToLast();
            if (!Progressed(before, CellsHeadEdge())) {
                return;
            }
        }
    } else {
        // Strict: at equality FillCells would add the moved cell's place back at once, and a
        // cell more would be made on every such scroll.
        while (ActiveTailEdge() < CellsTailEdge() - GetCellSize(cells.back()->dataIndex)) {
            // Watched negated: the tail edge must fall for the loop to end.
            float before = -CellsTailEdge();
            MoveCellLastToFirst();
            if (!Progressed(before, -CellsTailEdge())) {
                return;
            }
        }
    }
}

template <class T> void BaseController<T>::MoveCellFirstToLast() {
    if (cells.empty()) {
        return;
    }
    Cell* cell = cells.front();
    UpdateCell(*cell, cells.back()->dataIndex + 1);
    PlaceAfter(*cell, *cells.back());
    SetCrossAxisOffsets(*cell);
    cells.pop_front();
    cells.push_back(cell);
}

template <class T> void BaseController<T>::MoveCellLastToFirst() {
    if (cells.empty()) {
        return;
    }
    Cell* cell = cells.back();
    UpdateCell(*cell, cells.front()->dataIndex - 1);
    PlaceBefore(*cell, *cells.front());
    SetCrossAxisOffsets(*cell);
    cells.pop_back();
    cells.push_front(cell);
}

template <class T> void BaseController<T>::CoverTail() {
    while (!cells.empty() && ActiveTailEdge() >= CellsTailEdge() + spacing) {
        float before = CellsTailEdge();
        MoveCellFirstToLast();
        if (!Progressed(before, CellsTailEdge())) {
            return;
        }
    }
}

template <class T> void BaseController<T>::SettleJump(float targetY, float offset) {
    CoverTail();
    scrollPosition = Vector2{0, targetY};
    isUpdateContent = true;
    UpdateCells();
    for (Cell* cell : cells) {
        scrollReverse ? cell->SetBottom(cell->Bottom() - offset) : cell->SetTop(cell->Top() - offset);
    }
}

template <class T>
platform::rx::Observable<platform::rx::Unit> BaseController<T>::ScrolledToIndex(int index, float offset) {
    using platform::rx::Unit;
    auto handle = platform::runtime::Handle<BaseController>(this);
    return platform::rx::Create<Unit>([handle, index, offset](const platform::rx::Observer<Unit>& observer) {
        BaseController* self = handle.Get();
        if (!self) {
            observer.OnCompleted();
            return platform::rx::Disposable();
        }
        self->isUpdateContent = false;
        platform::ui::RectTransform* content = self->Content();
        platform::ui::CanvasGroup* group =
            content ? content->GetSceneObject().template GetComponent<platform::ui::CanvasGroup>() : nullptr;
        float targetY = (self->defaultCellSize + self->spacing) * static_cast<float>(index);
        // The jump runs to its end even when the subscriber leaves.
        auto jump = [handle, targetY, offset](std::function<void()> settled) {
            if (BaseController* list = handle.Get()) {
                // The anchored position, not the local one: the local position also holds the
                // anchor's offset from the viewport's pivot, which would leave the item off the top.
                if (platform::ui::RectTransform* moved = list->Content()) {
                    moved->SetAnchoredPosition({0, targetY});
                }
            }
            platform::rx::Timer(std::chrono::milliseconds(1)).Subscribe([handle, targetY, offset, settled](Unit) {
                if (BaseController* list = handle.Get()) {
                    list->SettleJump(targetY, offset);
                }
                settled();
            });
        };
        if (!group) {
            jump([observer] {
                observer.OnNext(Unit{});
                observer.OnCompleted();
            });
            return platform::rx::Disposable();
        }
        platform::runtime::Handle<platform::ui::CanvasGroup> groupHandle(group);
        auto setAlpha = [groupHandle](float alpha) {
            if (auto* g = groupHandle.Get()) {
                g->SetAlpha(alpha);
            }
        };
        auto fadeIn = [setAlpha, observer] {
            auto value = std::make_shared<float>(0.0f);
            platform::tween::Tweens::To<float>([value] { return *value; },
                                               [value, setAlpha](float v) {
                                                   *value = v;
                                                   setAlpha(v);
                                               },
                                               1.0f, FADE_DURATION)
                .OnComplete([setAlpha, observer] {
                    setAlpha(1.0f);
                    observer.OnNext(Unit{});
                    observer.OnCompleted();
                });
        };
        auto value = std::make_shared<float>(1.0f);
        platform::tween::Tweens::To<float>([value] { return *value; },
                                           [value, setAlpha](float v) {
                                               *value = v;
                                               setAlpha(v);
                                           },
                                           0.0f, FADE_DURATION)
            .OnComplete([setAlpha, jump, fadeIn] {
                setAlpha(0.0f);
                jump(fadeIn);
            });
        return platform::rx::Disposable();
    });
}

} // namespace foundation
