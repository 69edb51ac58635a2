#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/situation/QuizSituationCategoryBean.h"
#include "quiz/situation/UserQuizChatBean.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace quiz {

class QuizSituationsPod;

// One chat-quiz category: its title and, when the user has a save of it, the mark with "ทำต่อ"
// or "ดูผลลัพธ์". A tap opens the chat or the result.
class QuizSituationCategoryCellView : public platform::runtime::Component {
public:
    static constexpr const char* RESULT_WORD = "ดูผลลัพธ์";
    static constexpr const char* RESUME_WORD = "ทำต่อ";
    // The button's name: the prefix and the category's id.
    static constexpr const char* BUTTON_PREFIX = "QuizSituationCategory_";

    void Init(const QuizSituationCategoryBean& bean, const UserQuizChatSaveList& ListUserChatbean,
              platform::runtime::Color cellBackground);
    void SetActiveAndSetText(const std::string& buttonText);
    void SaveQuizChat(const QuizSituationCategoryBean& bean);
    void Save(const QuizSituationCategoryBean& bean, std::shared_ptr<UserQuizChatBean> SaveBean);

    // Template fields.
    platform::runtime::Handle<platform::ui::Text> Title;
    platform::runtime::Handle<platform::ui::Button> situationsButton;
    platform::runtime::Handle<platform::ui::Image> bgCell_image;
    platform::runtime::Handle<platform::runtime::SceneObject> status_image;
    platform::runtime::Handle<platform::ui::Text> resultAndResumeButton;

    std::shared_ptr<UserQuizChatBean> currentSave;

private:
    QuizSituationsPod* quizSituationsPod = nullptr;
};

} // namespace quiz
