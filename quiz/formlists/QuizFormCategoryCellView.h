#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formcontent/QuizFormCategoryBean.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace quiz {

class QuizFormPod;

// One category of the category list: its title and progress (finished forms out of all), or for a
// finished category the finished mark and, when the category shows one, the result button.
class QuizFormCategoryCellView : public platform::runtime::Component {
public:
    void Init();
    void UpdateData(const QuizFormCategoryBean& category, platform::runtime::Color color,
                    platform::runtime::Color background);

    // Template fields.
    platform::runtime::Handle<platform::ui::Image> backgroundCellImage;
    platform::runtime::Handle<platform::ui::Text> cellHeaderText;
    platform::runtime::Handle<platform::ui::Text> listCountText;
    platform::runtime::Handle<platform::ui::Button> resaultButton;
    platform::runtime::Handle<platform::ui::Text> resultButtonText;
    platform::runtime::Handle<platform::runtime::SceneObject> resultButtonImage;
    platform::runtime::Handle<platform::ui::Button> enterQuizFormListButton;

    // The buttons' identities: the prefix and the category's id.
    static constexpr const char* ENTER_PREFIX = "QuizFormCategory_";
    static constexpr const char* RESULT_PREFIX = "QuizFormCategoryResult_";
    // Where the enter button leads once it has selected the category.
    static constexpr const char* FORM_LIST_NODE = "Quiz/QuizFormListPanel/Open";
    static constexpr const char* FROM_CATEGORY_NODE = "Quiz/QuizFormResultPanelFromCategory/Open";
    static constexpr const char* CATEGORY_RESULT_NODE = "Quiz/QuizFormCategoryResultPanel/Open";

private:
    void OpenResult(const QuizFormCategoryBean& category);
    // overlayShown: this attempt showed the busy overlay and hides it when it ends.
    void ReadFirstForm(const QuizFormCategoryBean& category, bool overlayShown);

    QuizFormPod* quizFormPod = nullptr;
    bool isInit = false;
};

} // namespace quiz
