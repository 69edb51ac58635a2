/*
 * Fills the object's Text on enable; an empty key or an object without a Text changes nothing.
 */
#include "foundation/localisation/LocalizedText.h"

#include "foundation/localisation/LocalizeManager.h"
#include "platform/ui/Text.h"

namespace foundation {

void LocalizedText::OnEnable() {
    if (key.empty()) return;
    if (auto* text = GetComponent<platform::ui::Text>()) text->SetText(LocalizeManager::GetLocalize(key));
}

} // namespace foundation
