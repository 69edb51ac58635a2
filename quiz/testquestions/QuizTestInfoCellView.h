#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <functional>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}

namespace quiz {

struct QuizTestQuestionBean;

// The advice pop-up of a test question: its header (or none), title and body, closed by its accept
// button, which shrinks the content, then fades the background, then hides it.
class QuizTestInfoCellView : public platform::runtime::Component {
public:
    static constexpr float CLOSE_SCALE_SECONDS = 0.3f;
    static constexpr float CLOSE_FADE_SECONDS = 0.3f;

    void Init(const QuizTestQuestionBean& Data, bool CheckPopup);
    void Close();

    // Scene fields.
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::ui::Text> titleText;
    platform::runtime::Handle<platform::ui::Text> descriptionText;
    platform::runtime::Handle<platform::ui::Button> acceptButton;
    platform::runtime::Handle<platform::runtime::SceneObject> popUpObject;
    platform::runtime::Handle<platform::ui::CanvasGroup> bgPopUpimage;
};

} // namespace quiz
