#pragma once

#include "platform/runtime/SceneObject.h"

namespace points {

class RecievedPointPanelView;

// The popup's look, in the Theme: a dim, a white card with a points badge in the secondary
// colour popping in, "+N" rising above it, the description and a confirm pill button. The
// root is the UI package's view "ReceivedPoint"/"ReceivedPoint"; it starts closed.
class RecievedPointPanelBuilder {
public:
    static constexpr const char* TEMPLATE_PATH = "ReceivedPoint";
    static constexpr const char* BUTTON_CATEGORY = "ReceivedPoint";
    static constexpr const char* CONFIRM_BUTTON = "Confirm";
    static constexpr const char* TITLE_KEY = "recieved_point_title";
    static constexpr const char* CONFIRM_KEY = "recieved_point_confirm_button";
    // Box pop, description fade (seconds).
    static constexpr float POP_SECONDS = 0.25f;

    // Add it once to the scene's master canvas, after the other views (so it covers them).
    static platform::runtime::SceneObject& Build(platform::runtime::SceneObject* parent);
    // Registers Build under TEMPLATE_PATH in the resource folder.
    static void Register();
};

} // namespace points
