/*
 * Hands out the list's live cells as question views, leaving out cells of another type, and gives
 * each item its own height through the itemSize function.
 */
#include "quiz/formquestions/QuizFormQuestionReuseScrollView.h"

#include "quiz/formquestions/QuizFormQuestionCellView.h"

namespace quiz {

std::vector<QuizFormQuestionCellView*> QuizFormQuestionReuseScrollView::GetButtonSelectList() const {
    std::vector<QuizFormQuestionCellView*> list;
    for (Cell* cell : GetCells()) {
        if (auto* view = dynamic_cast<QuizFormQuestionCellView*>(cell)) list.push_back(view);
    }
    return list;
}

// An index outside the data, or no itemSize, yields the default size.
float QuizFormQuestionReuseScrollView::GetCellSize(int index) const {
    const auto& items = CellData();
    if (!itemSize || index < 0 || index >= static_cast<int>(items.size())) return DefaultCellSize();
    return itemSize(items[static_cast<size_t>(index)]);
}

} // namespace quiz
