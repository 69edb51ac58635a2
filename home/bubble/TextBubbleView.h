#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"

#include <string>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class RectTransform;
class ScrollView;
class Text;
class UIView;
} // namespace platform::ui

namespace home {

class TextBubblePod;

// The robot's speech bubble. A text shorter than MaxWrapingLine lines grows the bubble around it
// (wrap mode); from that height on the bubble keeps defaultBubbleHeight and the text scrolls
// inside it (scroll mode). An invisible copy of the text with the same font and width measures
// it one frame after it is set. Follows TextBubblePod; the robot view initialises it.
class TextBubbleView : public platform::runtime::Component {
public:
    static constexpr const char* SOUND_CATEGORY = "General";
    static constexpr const char* SOUND_NAME = "robot_notification_sfx";

    void Init();
    // The scroll area back to its top (also when the bubble has finished showing).
    void SetScrollToZero();

    // Scene settings.
    int MaxWrapingLine = 3;
    float defaultBubbleHeight = 168.78f;
    // Height of one line as a multiple of the font size.
    float calculateWrapLineOffset = 1.58372f;
    // Room between the bubble's edge and its text, in wrap mode.
    float paddingX = 40;
    float paddingY = 28;
    platform::runtime::Handle<platform::ui::UIView> bubbleView;
    platform::runtime::Handle<platform::ui::RectTransform> bubbleRect;
    platform::runtime::Handle<platform::runtime::SceneObject> scrollView;
    platform::runtime::Handle<platform::ui::ScrollView> scrollRect;
    platform::runtime::Handle<platform::ui::Text> bubbleText;
    platform::runtime::Handle<platform::ui::Text> scrollviewText;
    platform::runtime::Handle<platform::ui::Text> testText;

    // Computed in Init: the measured height from which the text scrolls.
    float maxHeightWrap = 0;
    TextBubblePod* Pod = nullptr;
    // Measurements made so far (each text once, a frame after it was set).
    int MeasureCount() const { return measureCount; }

private:
    void PlaceText(const std::string& text);
    void Measure();
    void ApplyWrap();
    void ApplyScroll();

    platform::runtime::Handle<platform::ui::RectTransform> testTextRect;
    platform::rx::SerialDisposable measuring;
    bool scrollMode = false;
    int measureCount = 0;
};

} // namespace home
