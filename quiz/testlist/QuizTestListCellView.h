#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/testcontent/QuizTestCategoryBean.h"
#include "quiz/testcontent/UserQuizTestBean.h"

#include <memory>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace quiz {

class QuizTestPod;

// One test of the test list: its title and, by the user's attempt at it, its badge ("ดูผลลัพธ์"
// for a finished one, "ทำต่อ" for one with answers kept). A tap opens the attempt's questions or
// result; a test never started gets its first attempt written first.
class QuizTestListCellView : public platform::runtime::Component {
public:
    static constexpr const char* RESULT_WORD = "ดูผลลัพธ์";
    static constexpr const char* CONTINUE_WORD = "ทำต่อ";
    static constexpr const char* QUESTION_NODE = "Quiz/QuizTestQuestionPanel/Open";
    static constexpr const char* RESULT_NODE = "Quiz/QuizTestResultPanel/Open";
    // The tap target's identity: the prefix and the test's uid.
    static constexpr const char* BUTTON_PREFIX = "QuizTest_";

    void Init(const QuizTestCategoryBean& test, const UserQuizTestSaveList& saves, platform::runtime::Color background);

    // Template fields.
    platform::runtime::Handle<platform::ui::Text> Title;
    platform::runtime::Handle<platform::ui::Button> listButton;
    platform::runtime::Handle<platform::ui::Image> bgCell_image;
    platform::runtime::Handle<platform::runtime::SceneObject> status_image;
    platform::runtime::Handle<platform::ui::Text> resultAndResumeButtonText;

    std::shared_ptr<UserQuizTestBean> currentUserQuizTestBean;

private:
    void Open(const QuizTestCategoryBean& test);
    void StartNew(const QuizTestCategoryBean& test);

    QuizTestPod* quizTestPod = nullptr;
};

} // namespace quiz
