#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class CanvasGroup;
class Text;
}

namespace foundation {

// One toast: fades in, stays SHOW_TIME, fades out and destroys itself.
class ToastView : public platform::runtime::Component {
public:
    static constexpr float SHOW_TIME = 1.0f;
    // The pill hugs its text, within these widths.
    static constexpr float MIN_WIDTH = 320;
    static constexpr float MAX_WIDTH = 984;
    static constexpr float TEXT_PADDING = 64;

    void SetFields(platform::ui::CanvasGroup* group, platform::ui::Text* text);
    platform::ui::CanvasGroup* Group() const { return group.Get(); }
    platform::ui::Text* ToastText() const { return toastText.Get(); }

    void Show(const std::string& text);
    void Hide();

    float TweenTime = 0.25f;

private:
    platform::runtime::Handle<platform::ui::CanvasGroup> group;
    platform::runtime::Handle<platform::ui::Text> toastText;
};

} // namespace foundation
