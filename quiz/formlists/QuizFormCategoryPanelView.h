#pragma once

#include "platform/runtime/Component.h"
#include "quiz/formlists/QuizFormCategoryCellView.h"
#include "quiz/formlists/QuizFormCellFill.h"

namespace quiz {

class QuizFormPod;
class QuizPanelPod;

// The questionnaire categories with the user's progress in each; read anew each time the screen
// opens, the saves first.
class QuizFormCategoryPanelView : public platform::runtime::Component {
public:
    void Init();
    void Load();

    // Scene settings: the cell template, the content, the colours and the backgrounds.
    QuizFormCellFill<QuizFormCategoryCellView> cells;

private:
    QuizPanelPod* quizPanelPod = nullptr;
    QuizFormPod* quizFormPod = nullptr;
};

} // namespace quiz
