#pragma once

#include "foundation/list/BaseCell.h"
#include "platform/runtime/Handle.h"
#include "quiz/testcontent/QuizTestQuestionBean.h"
#include "quiz/testquestions/QuizTestButtonSelectView.h"
#include "quiz/testquestions/QuizTestQuestionCellBean.h"

#include <cstdint>
#include <functional>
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

class QuizPanelPod;
class QuizTestInfoCellView;
class QuizTestPod;

// A test question of the question list with its choice buttons, the finish button on the last
// one, and the advice pop-up of a question that has advice. An answered question is drawn faint
// with its choice marked; what it shows comes from the item and the running score list each time,
// so a reused cell never carries another question's answer.
class QuizTestQuestionCellView : public foundation::BaseCell<QuizTestQuestionCellBean> {
public:
    static constexpr float PADDING = 32;
    static constexpr float QUESTION_HEIGHT = 150;
    static constexpr float CHOICE_SPACING = 16;
    static constexpr float FINISH_HEIGHT = 120;
    static constexpr float ANSWERED_ALPHA = 0.3f;
    static constexpr float OPEN_FADE_SECONDS = 0.4f;
    static constexpr float OPEN_SCALE_SECONDS = 0.3f;

    void UpdateContent(const QuizTestQuestionCellBean& item) override;
    void Init();
    const std::vector<platform::runtime::Handle<QuizTestButtonSelectView>>& GetChoiceList() const { return choiceList; }
    void SetFinishedButtonCallback(std::function<void()> callback);
    // withHeader: the advice's header shows (the advice choice was tapped), else only its title
    // and body (the info button).
    void PopupActive(bool withHeader);

    // The shown question's number: its position in the test from 1.
    int32_t cellID = 0;
    bool isSelected = false;
    int32_t selectID = 0;
    QuizTestQuestionBean DataCell;

    // Template fields.
    platform::runtime::Handle<platform::ui::Text> questionText;
    std::vector<platform::runtime::Handle<QuizTestButtonSelectView>> choiceList;
    platform::runtime::Handle<platform::ui::Button> resultButton;
    platform::runtime::Handle<platform::ui::Button> infoButton;
    platform::runtime::Handle<QuizTestInfoCellView> PopupInfo;
    platform::runtime::Handle<platform::runtime::SceneObject> popUpContent;
    platform::runtime::Handle<platform::ui::CanvasGroup> bgPopUpimage;
    platform::runtime::Handle<platform::ui::CanvasGroup> cellCanvasGroup;

private:
    void Select(int32_t id, bool allowPopup);
    void Layout(bool finish);

    bool isInit = false;
    QuizTestPod* quizTestPod = nullptr;
    QuizPanelPod* quizPanelPod = nullptr;
};

} // namespace quiz
