#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"

namespace platform::ui {
class Button;
class Image;
class PageIndicator;
class RectTransform;
class SwipePager;
class Toggle;
class UIView;
} // namespace platform::ui

namespace home {

class TutorialsCellView;
class TutorialsPod;

// One showing of a tutorial: its slides in a swipe pager over the background picture, with a dot
// per slide when there are several. Closing destroys it.
class TutorialsPanelView : public platform::runtime::Component {
public:
    // Wires the close buttons and builds the slideshow of the pod's tutorialsIndex.
    void Init();

    platform::runtime::Handle<platform::ui::UIView> newsPanel;
    platform::runtime::Handle<platform::ui::Button> tutorialsCloseButton;
    platform::runtime::Handle<platform::ui::Button> bgCloseButton;
    foundation::ResourceTemplate<TutorialsCellView> tutorialsCellView;
    platform::runtime::Handle<platform::ui::RectTransform> contentView;
    platform::runtime::Handle<platform::ui::SwipePager> swipePager;
    foundation::ResourceTemplate<platform::ui::Toggle> toggleTemplate;
    platform::runtime::Handle<platform::runtime::SceneObject> pagination;
    platform::runtime::Handle<platform::ui::PageIndicator> pageIndicator;
    platform::runtime::Handle<platform::ui::Image> bgBotImage;
    // The gap between two dots' centres.
    float dotSpacing = 48;
    TutorialsPod* tutorialsPod = nullptr;

protected:
    void OnDestroy() override;

private:
    void Close();
    void SetPagerActive(bool active);

    platform::rx::SerialDisposable settle;
};

} // namespace home
