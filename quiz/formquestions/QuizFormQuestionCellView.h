#pragma once

#include "foundation/list/BaseCell.h"
#include "platform/runtime/Handle.h"
#include "quiz/formcontent/QuizFormChoiceBean.h"
#include "quiz/formquestions/QuizFormQuestionCellBean.h"
#include "quiz/formquestions/QuizFormQuestionSelectButtonView.h"

#include <cstdint>
#include <vector>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}

namespace quiz {

class QuizFormPod;
class QuizPanelPod;

// A question of the question list with its answer buttons, or the finish button. An answered
// question is drawn faint with its chosen answer highlighted; a tap on another answer replaces it.
class QuizFormQuestionCellView : public foundation::BaseCell<QuizFormQuestionCellBean> {
public:
    // Space above the first answer and below the last, and between answers.
    static constexpr float PADDING = 32;
    static constexpr float QUESTION_HEIGHT = 120;
    static constexpr float CHOICE_SPACING = 16;
    static constexpr float ANSWERED_ALPHA = 0.3f;

    void UpdateContent(const QuizFormQuestionCellBean& item) override;
    void Init();
    void SetUI(const QuizFormQuestionCellBean& item);
    void SpawnQuestion(const std::vector<QuizFormChoiceBean>& quizChoiceList);
    void SetSelect(int32_t id);
    const std::vector<platform::runtime::Handle<QuizFormQuestionSelectButtonView>>& GetChoiceList() const {
        return choiceList;
    }
    int32_t CellID() const { return cellID; }

    // Scene fields.
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::runtime::SceneObject> choiceGroup;
    std::vector<platform::runtime::Handle<QuizFormQuestionSelectButtonView>> choiceList;
    platform::runtime::Handle<platform::runtime::SceneObject> divider;
    platform::runtime::Handle<platform::ui::Button> finishedButton;
    platform::runtime::Handle<platform::ui::CanvasGroup> cellCanvasGroup;

private:
    void SetShown(bool question);
    void LayoutChoices();

    int32_t cellID = 0;
    QuizFormPod* quizFormPod = nullptr;
    QuizPanelPod* quizPanelPod = nullptr;
    bool isInit = false;
};

} // namespace quiz
