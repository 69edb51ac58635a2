#pragma once

#include "home/tutorial/TutorialsData.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui

namespace home {

// One entry of the settings' tutorial list: a tap shows that tutorial, seen or not.
class AllTutorialCellView : public platform::runtime::Component {
public:
    void Init(int tutorialNumber, const TutorialsData& tutorialsData, platform::runtime::Color cellBackground);

    platform::runtime::Handle<platform::ui::Text> Title;
    platform::runtime::Handle<platform::ui::Button> situationsButton;
    platform::runtime::Handle<platform::ui::Image> bgCell_image;
    TutorialsData tutorialsData;
};

} // namespace home
