/*
 * Shows each text on a new copy of a template that is loaded at the first Show and then kept.
 */
#include "foundation/dialogs/Toast.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/theme/SceneObjectUtil.h"

#include <stdexcept>

namespace foundation {

void Toast::Show(const std::string& text) {
    if (!isInited) {
        toastTemplate = ResourceManager::Instance().Load<ToastView>(templatePath);
        if (!toastTemplate) {
            throw std::runtime_error("The toast template \"" + templatePath + "\" is not in the resource folder");
        }
        // Set only after a successful load, so a Show that threw tries again; later changes of
        // templatePath have no effect.
        isInited = true;
    }
    SceneObjectUtil::Instance().AddToMainCanvas(toastTemplate).Show(text);
}

} // namespace foundation
