#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formquestions/QuizFormChoiceLook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace quiz {

// One choice button of a test question: its text, its look at the choice's size, selected or
// not, the tap action and the load action that restores a saved answer.
class QuizTestButtonSelectView : public platform::runtime::Component {
public:
    // saveCallback, when given, becomes the load action; callback becomes the only tap action.
    void UpdateView(int32_t id, const std::string& choice, int32_t size, std::function<void()> callback,
                    std::function<void()> saveCallback = {});
    void SetSelect(bool status);
    const std::function<void()>& GetButtonCallback() const { return loadSaveCallback; }
    // The look's height at the current size.
    float Height() const;

    int32_t ChoiceID = 0;

    // Template fields: one look per picture size, selected and not.
    platform::runtime::Handle<platform::ui::Button> choiceButton;
    platform::runtime::Handle<platform::ui::Image> choiceImage;
    platform::runtime::Handle<platform::ui::Text> choiceText;
    std::vector<QuizFormChoiceLook> selectedImage;
    std::vector<QuizFormChoiceLook> unSelectedImage;

private:
    void Apply(const QuizFormChoiceLook* look);

    std::function<void()> loadSaveCallback;
    int32_t spriteSize = 1;
};

} // namespace quiz
