/*
 * Declares the result panel's component, whose handles are filled by the screen builder and whose
 * Init then connects it to the quiz state.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/situation/UserQuizChatBean.h"

#include <memory>

namespace platform::ui {
class Button;
class ScrollView;
class Text;
}

namespace quiz {

class QuizPanelPod;
class QuizSituationsPod;

// The chat quiz's result: the save's score, the category's band for it, and playing again.
class QuizResultPanelView : public platform::runtime::Component {
public:
    static constexpr const char* PLAY_AGAIN_BUTTON = "ChatResultPlayAgain";

    // Call it after the scene fields are set: a play-again button assigned later would get no
    // listener.
    void Init();
    // Refreshes every text from the pods; it runs on its own whenever the result state is entered.
    void Show();
    // Writes the bean, makes it the current save and opens the chat; on an error it can be run
    // again with the same bean.
    void Save(std::shared_ptr<UserQuizChatBean> SaveBean);

    // Scene fields.
    platform::runtime::Handle<platform::ui::Text> scoretext;
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::ui::Text> statusDescriptionText;
    platform::runtime::Handle<platform::ui::ScrollView> scrollRect;
    platform::runtime::Handle<platform::ui::Button> playAgainButton;

private:
    void AskPlayAgain();

    // Not owned, and null until Init has fetched them from the provider.
    QuizPanelPod* quizPanelPod = nullptr;
    QuizSituationsPod* quizSituationsPod = nullptr;
};

} // namespace quiz
