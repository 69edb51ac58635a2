#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formcontent/QuizFormListBean.h"

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace quiz {

class QuizFormPod;

// One form of the form list: its title and, by its entry in the category's save, the way in (not
// started, or half done with "ทำต่อ") or its result ("ดูผลลัพธ์").
class QuizFormListCellView : public platform::runtime::Component {
public:
    static constexpr const char* RESULT_WORD = "ดูผลลัพธ์";
    static constexpr const char* CONTINUE_WORD = "ทำต่อ";
    // The buttons' identities: the prefix and the form's id.
    static constexpr const char* ENTER_PREFIX = "QuizForm_";
    static constexpr const char* RESULT_PREFIX = "QuizFormResult_";
    static constexpr const char* QUESTION_NODE = "Quiz/QuizFormQuestionPanel/Open";
    static constexpr const char* FROM_LIST_NODE = "Quiz/QuizFormResultPanelFromList/Open";

    void Init();
    void UpdateData(const QuizFormListBean& form, platform::runtime::Color color, platform::runtime::Color background);

    // Template fields.
    platform::runtime::Handle<platform::ui::Image> backgroundCellImage;
    platform::runtime::Handle<platform::ui::Text> cellHeaderText;
    platform::runtime::Handle<platform::runtime::SceneObject> resultImage;
    platform::runtime::Handle<platform::ui::Button> resaultButton;
    platform::runtime::Handle<platform::ui::Text> resultButtonText;
    platform::runtime::Handle<platform::ui::Button> enterQuizFormQuestionButton;

private:
    QuizFormPod* quizFormPod = nullptr;
    bool isInit = false;
};

} // namespace quiz
