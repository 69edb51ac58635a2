#pragma once

#include "foundation/list/BaseController.h"
#include "quiz/formquestions/QuizFormQuestionCellBean.h"

#include <functional>
#include <vector>

namespace quiz {

class QuizFormQuestionCellView;

// The question list over a small pool of cells; each question is as tall as its answers need.
class QuizFormQuestionReuseScrollView : public foundation::BaseController<QuizFormQuestionCellBean> {
public:
    void InitScrollview(std::vector<QuizFormQuestionCellBean> cellDataList) { SetCellData(std::move(cellDataList)); }
    // The cells there are now, in list order.
    std::vector<QuizFormQuestionCellView*> GetButtonSelectList() const;
    float GetCellSize(int index) const override;

    // Scene setting: the length of an item; the default cell size where none is set.
    std::function<float(const QuizFormQuestionCellBean&)> itemSize;
};

} // namespace quiz
