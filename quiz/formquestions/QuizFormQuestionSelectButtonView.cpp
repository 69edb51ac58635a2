/*
 * Drives one answer button. UpdateView binds it to an answer and resets it to the unselected look,
 * and SetSelect swaps the look later. Both choose the look by the stored size and paint it through
 * Apply, so the size has to be stored before a look is applied.
 */
#include "quiz/formquestions/QuizFormQuestionSelectButtonView.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quiz {

const QuizFormChoiceLook* QuizFormQuestionSelectButtonView::LookOf(const std::vector<QuizFormChoiceLook>& looks,
                                                                  int32_t size) {
    if (looks.empty()) return nullptr;
    // Sizes count from 1: with three looks, 2 gives the second, while 0 or 4 gives the first.
    if (size < 1 || static_cast<size_t>(size) > looks.size()) return &looks.front();
    return &looks[static_cast<size_t>(size - 1)];
}

void QuizFormQuestionSelectButtonView::UpdateView(int32_t id, const std::string& descText, int32_t size,
                                                  std::function<void()> callback) {
    cellID = id;
    spriteSize = size;
    if (descriptionText) descriptionText->SetText(descText);
    loadSaveCallback = std::move(callback);
    SetSelectSprite();
    if (selectButton) {
        // The button is bound again for each new answer; without clearing, one tap would run the
        // callback once per earlier binding.
        selectButton->RemoveAllListeners();
        selectButton->AddListener([this] {
            if (loadSaveCallback) loadSaveCallback();
        });
    }
}

void QuizFormQuestionSelectButtonView::SetSelectSprite() { Apply(LookOf(unSelectSprite, spriteSize)); }

void QuizFormQuestionSelectButtonView::SetSelect(bool isSelect) {
    Apply(LookOf(isSelect ? selectSprite : unSelectSprite, spriteSize));
}

// Measured by the unselected look even while selected; 0 without looks.
float QuizFormQuestionSelectButtonView::Height() const {
    const QuizFormChoiceLook* look = LookOf(unSelectSprite, spriteSize);
    return look ? look->height : 0;
}

void QuizFormQuestionSelectButtonView::Apply(const QuizFormChoiceLook* look) {
    if (!look) return;
    if (selectButtonImage) {
        selectButtonImage->SetColor(look->fill);
        // Half the height as radius gives fully round ends.
        selectButtonImage->SetCornerRadius(look->height / 2);
        // The picture's own size: the button takes the look's height.
        auto& rect = platform::ui::RectTransform::Of(selectButtonImage->GetSceneObject());
        rect.SetSizeDelta({rect.SizeDelta().x, look->height});
    }
    if (descriptionText) descriptionText->SetColor(look->text);
}

} // namespace quiz
