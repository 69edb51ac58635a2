/*
 * Adds up the lengths of the single items to turn an item index into a scroll distance.
 */
#include "quiz/testquestions/QuizTestQuestionReuseScrollView.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "quiz/testquestions/QuizTestQuestionCellView.h"

namespace quiz {

std::vector<QuizTestQuestionCellView*> QuizTestQuestionReuseScrollView::GetButtonSelectList() const {
    std::vector<QuizTestQuestionCellView*> list;
    for (Cell* cell : GetCells()) {
        if (auto* view = dynamic_cast<QuizTestQuestionCellView*>(cell)) list.push_back(view);
    }
    return list;
}

float QuizTestQuestionReuseScrollView::GetCellSize(int index) const {
    const auto& items = CellData();
    // An index outside the items also gets the default, so callers need no range check of their
    // own.
    if (!itemSize || index < 0 || index >= static_cast<int>(items.size())) return DefaultCellSize();
    return itemSize(items[static_cast<size_t>(index)]);
}

void QuizTestQuestionReuseScrollView::ScrollToItem(int index) {
    platform::ui::ScrollView* scroll = GetScrollView();
    platform::ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    float target = static_cast<float>(GetContentPadding().top);
    // With no top padding, sizes 500 and 600 and spacing 20 put item 2 at 1140; if the content
    // stands at 300, the list moves by 840.
    for (int i = 0; i < index && i < static_cast<int>(CellData().size()); ++i) target += GetCellSize(i) + Spacing();
    scroll->ScrollBy({0, target - content->AnchoredPosition().y});
}

} // namespace quiz
