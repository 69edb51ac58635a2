#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <cstdint>
#include <string>

namespace platform::ui {
class Button;
class Text;
}

namespace quiz {

class QuizPanelPod;
class QuizSituationsPod;

// One answer choice; a tap takes it.
class QuizChoiceCellView : public platform::runtime::Component {
public:
    // The button's name: the prefix and the choice's position in its question.
    static constexpr const char* BUTTON_PREFIX = "QuizChoice_";

    void Init(const std::string& choiceText, int32_t Selected);

    // Template fields.
    platform::runtime::Handle<platform::ui::Text> choiceText;
    platform::runtime::Handle<platform::ui::Button> choiceButton;

private:
    QuizPanelPod* quizPanelPod = nullptr;
    QuizSituationsPod* quizSituationsPod = nullptr;
};

} // namespace quiz
