/*
 * Draws one choice button from two lists of looks, selected and unselected, picked by the size
 * that UpdateView stores. The owning cell calls UpdateView first, then SetSelect to mark the
 * answer and Height to stack the buttons.
 */
#include "quiz/testquestions/QuizTestButtonSelectView.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quiz/formquestions/QuizFormQuestionSelectButtonView.h"

namespace quiz {

void QuizTestButtonSelectView::UpdateView(int32_t id, const std::string& choice, int32_t size,
                                          std::function<void()> callback, std::function<void()> saveCallback) {
    ChoiceID = id;
    if (choiceText) choiceText->SetText(choice);
    spriteSize = size;
    // Without a new saveCallback the earlier load action stays in place.
    if (saveCallback) loadSaveCallback = std::move(saveCallback);
    // Comes after spriteSize is stored, as the look is picked by it.
    SetSelect(false);
    if (choiceButton) {
        // Buttons are reused, and a listener left from an earlier question would fire too.
        choiceButton->RemoveAllListeners();
        choiceButton->AddListener(std::move(callback));
    }
}

void QuizTestButtonSelectView::SetSelect(bool status) {
    // A size outside the lists takes the first look.
    Apply(QuizFormQuestionSelectButtonView::LookOf(status ? selectedImage : unSelectedImage, spriteSize));
}

float QuizTestButtonSelectView::Height() const {
    const QuizFormChoiceLook* look = QuizFormQuestionSelectButtonView::LookOf(unSelectedImage, spriteSize);
    return look ? look->height : 0;
}

void QuizTestButtonSelectView::Apply(const QuizFormChoiceLook* look) {
    if (!look) return;
    if (choiceImage) {
        choiceImage->SetColor(look->fill);
        // Half the height gives fully round ends: a height of 96 gives a radius of 48.
        choiceImage->SetCornerRadius(look->height / 2);
        auto& rect = platform::ui::RectTransform::Of(choiceImage->GetSceneObject());
        rect.SetSizeDelta({rect.SizeDelta().x, look->height});
    }
    if (choiceText) choiceText->SetColor(look->text);
}

} // namespace quiz
