/*
 * Sets the text component beside it from key on enabling; with an empty key or no text component,
 * nothing changes.
 */
#include "quiz/shell/QuizLocalizedText.h"

#include "foundation/localisation/LocalizeManager.h"
#include "platform/ui/Text.h"

namespace quiz {

void QuizLocalizedText::OnEnable() {
    if (key.empty()) return;
    if (auto* text = GetComponent<platform::ui::Text>()) text->SetText(foundation::LocalizeManager::GetLocalize(key));
}

} // namespace quiz
