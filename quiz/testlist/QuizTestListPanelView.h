#pragma once

#include "platform/runtime/Component.h"
#include "quiz/formlists/QuizFormCellFill.h"
#include "quiz/testlist/QuizTestListCellView.h"

#include <vector>

namespace quiz {

class QuizPanelPod;
class QuizTestPod;

// The active tests in their order, each with the state of the user's attempt; read again every
// time the list opens.
class QuizTestListPanelView : public platform::runtime::Component {
public:
    void Init();
    void Load();

    // Scene settings: the cell template, the container and the five backgrounds taken in turn.
    QuizFormCellFill<QuizTestListCellView> cells;

private:
    // overlayShown: this attempt hides the busy overlay the load showed; a retry runs without it.
    void ReadSaves(std::vector<QuizTestCategoryBean> tests, bool overlayShown);

    QuizPanelPod* quizPanelPod = nullptr;
    QuizTestPod* quizTestPod = nullptr;
};

} // namespace quiz
