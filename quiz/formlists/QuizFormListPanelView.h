#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formlists/QuizFormCellFill.h"
#include "quiz/formlists/QuizFormListCellView.h"

#include <memory>
#include <vector>

namespace platform::ui {
class Text;
}

namespace quiz {

class QuizFormPod;
class QuizPanelPod;
struct UserQuizFormBean;

// The forms of the selected category, each with its state in the category's save. A category
// without a save gets one before anything shows.
class QuizFormListPanelView : public platform::runtime::Component {
public:
    void Init();
    void Load();

    // Scene settings.
    QuizFormCellFill<QuizFormListCellView> cells;
    platform::runtime::Handle<platform::ui::Text> headerText;

private:
    // overlayShown: this attempt showed the busy overlay and hides it when it ends; a retry runs
    // without it.
    void ReadForms(bool overlayShown);
    // Writes the category's first save, then reads the list with it, then fills.
    void CreateSave(std::vector<QuizFormListBean> forms, std::shared_ptr<UserQuizFormBean> save, bool overlayShown);
    void FillCells(const std::vector<QuizFormListBean>& forms);

    QuizPanelPod* quizPanelPod = nullptr;
    QuizFormPod* quizFormPod = nullptr;
};

} // namespace quiz
