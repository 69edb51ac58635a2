#pragma once

#include "foundation/list/BaseController.h"
#include "quiz/testquestions/QuizTestQuestionCellBean.h"

#include <functional>
#include <vector>

namespace quiz {

class QuizTestQuestionCellView;

// The test's question list over a small pool of cells; each item as tall as its choices need.
class QuizTestQuestionReuseScrollView : public foundation::BaseController<QuizTestQuestionCellBean> {
public:
    void InitScrollview(std::vector<QuizTestQuestionCellBean> items) { SetCellData(std::move(items)); }
    // The cells there are now, in list order.
    std::vector<QuizTestQuestionCellView*> GetButtonSelectList() const;
    float GetCellSize(int index) const override;
    // Brings item index to the top (as near as the list's end allows). The list's own jump counts
    // every item at the default size, which these items are not.
    void ScrollToItem(int index);

    // Scene setting: the length of an item; the default cell size where none is set.
    std::function<float(const QuizTestQuestionCellBean&)> itemSize;
};

} // namespace quiz
