#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
class ScrollView;
class Text;
}

namespace quiz {

class QuizFormPod;
class QuizPanelPod;
enum class QuizPanelState;
struct UserQuizFormBean;

// The score of one form and the result text it earns, with the ways on as far as the category is
// done: back and out, the category's chart, taking the category again, the next category. Serves
// the form just finished, a saved form from the form list, and a finished category's first form.
class QuizFormResultPanelView : public platform::runtime::Component {
public:
    static constexpr const char* CATEGORY_RESULT_NODE = "Quiz/QuizFormCategoryResultPanel/Open";
    static constexpr const char* FORM_LIST_NODE = "Quiz/QuizFormListPanel/Open";
    static constexpr const char* CATEGORY_NODE = "Quiz/QuizFormCategoryPanel/Open";

    void Init();
    void SentAnalyticEvent();
    void SetResultPanelViaSelectQuizFormList();
    void SetButtonToExit();
    void SetButtonToEnterCategoryResult();
    void SetNextButton();
    // Writes a new save for play-again, then goes on (see the .cpp).
    void Save(std::shared_ptr<UserQuizFormBean> saveBean);

    // Scene fields.
    platform::runtime::Handle<platform::ui::Text> scoretext;
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::ui::Text> statusDescriptionText;
    platform::runtime::Handle<platform::ui::Text> nextButtonText;
    platform::runtime::Handle<platform::ui::ScrollView> scrollRect;
    platform::runtime::Handle<platform::ui::Button> exitButton;
    platform::runtime::Handle<platform::ui::Button> confirmButton;
    platform::runtime::Handle<platform::ui::Button> playAgainButton;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    // The identities the navigation graph knows the two way-out buttons by.
    std::string buttonGeneralCategoryString = "General";
    std::string buttonUnnamedString = "Unnamed";
    std::string buttonQuizCategoryString = "QuizPanel";
    std::string buttonQuizExitNameString = "QuizFormExitButton";
    std::string buttonQuizBackNameString = "QuizFormBackButton";

private:
    void OnState(QuizPanelState state);
    void ShowScore(int32_t score);
    void AskPlayAgain();
    void ReadNextCategory(const std::string& path);
    void ScrollToTop();
    void SetShown(const platform::runtime::Handle<platform::ui::Button>& button, bool shown);
    // Removes the click actions this view added to a button.
    void ClearActions(platform::ui::Button* button);
    void AddAction(platform::ui::Button* button, std::function<void()> action);

    QuizPanelPod* quizPanelPod = nullptr;
    QuizFormPod* quizFormPod = nullptr;
    std::string currentSelectQuizFormCategoryToShowResult;
    // (button, listener id) of every click action added by code.
    std::vector<std::pair<platform::runtime::Handle<platform::ui::Button>, int>> codeActions;
};

} // namespace quiz
