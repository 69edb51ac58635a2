#pragma once

#include "foundation/dialogs/ToastView.h"
#include "foundation/providers/SceneSingleton.h"
#include "foundation/resources/ResourceTemplate.h"

#include <string>

namespace foundation {

// Short messages above everything, one new toast per Show; each goes by itself.
class Toast : public SceneSingleton<Toast> {
public:
    static constexpr const char* DEFAULT_TEMPLATE_PATH = "Toast";

    // Throws when the template is missing or the scene has no master canvas.
    void Show(const std::string& text);

    // The resource path of the template (a setting).
    std::string templatePath = DEFAULT_TEMPLATE_PATH;

private:
    ResourceTemplate<ToastView> toastTemplate;
    bool isInited = false;
};

} // namespace foundation
