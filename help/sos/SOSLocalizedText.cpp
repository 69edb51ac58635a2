/*
 * Keeps a Text in step with its localisation key by looking the key up again at each Refresh,
 * calling value anew where one was given.
 */
#include "help/sos/SOSLocalizedText.h"

#include "foundation/localisation/LocalizeManager.h"
#include "help/sos/SOSText.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Text.h"

namespace help {

SOSLocalizedText& SOSLocalizedText::Attach(platform::ui::Text& text, std::string key, std::string mark,
                                           std::function<std::string()> value) {
    auto& localized = text.GetSceneObject().AddComponent<SOSLocalizedText>();
    localized.key = std::move(key);
    localized.mark = std::move(mark);
    localized.value = std::move(value);
    // Needed for the first text: an OnEnable run inside AddComponent would still find the key
    // empty and return.
    localized.Refresh();
    return localized;
}

void SOSLocalizedText::Refresh() {
    auto* text = GetSceneObject().GetComponent<platform::ui::Text>();
    if (!text || key.empty()) {
        return;
    }
    text->SetText(value ? SOSText::With(key, mark, value()) : foundation::LocalizeManager::GetLocalize(key));
}

} // namespace help
