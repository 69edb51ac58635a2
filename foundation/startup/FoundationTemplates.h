#pragma once

#include "platform/runtime/SceneObject.h"

namespace foundation {

class APILoadingView;
class ResourceFolder;

// The foundation's templates, drawn in the Theme: the two dialogs, the toast and the busy
// overlay. Each builder creates its tree as the last child of parent (a scene root when null).
class FoundationTemplates {
public:
    static constexpr const char* ALERT_DIALOG = "AlertDialog";
    static constexpr const char* ERROR_ALERT_DIALOG = "ErrorAlertDialog";
    static constexpr const char* TOAST = "Toast";
    static constexpr const char* API_LOADING = "APILoadingPanel";
    // Localisation keys of the templates' own texts.
    static constexpr const char* LOADING_TEXT_KEY = "api_loading_text";

    static void RegisterAll(ResourceFolder& folder);

    static platform::runtime::SceneObject& BuildAlertDialog(platform::runtime::SceneObject* parent);
    static platform::runtime::SceneObject& BuildErrorAlertDialog(platform::runtime::SceneObject* parent);
    static platform::runtime::SceneObject& BuildToast(platform::runtime::SceneObject* parent);
    // The overlay starts hidden. A scene that shows the busy overlay adds it once, on its master
    // canvas, after its other views (so it covers them).
    static platform::runtime::SceneObject& BuildAPILoadingPanel(platform::runtime::SceneObject* parent);
    // BuildAPILoadingPanel on the scene's master canvas; its view.
    static APILoadingView& AddAPILoadingPanel(platform::runtime::SceneObject& masterCanvas);
};

} // namespace foundation
