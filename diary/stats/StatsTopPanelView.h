#pragma once

#include "foundation/theme/Theme.h"
#include "platform/runtime/Component.h"

namespace platform::ui {
class Image;
class Text;
}

namespace diary {

class StatsPanelPod;

// The three tabs: the daily, weekly and monthly chart states each select their tab; the other
// states leave the selection as it is.
class StatsTopPanelView : public platform::runtime::Component {
public:
    void Init();

    // Scene settings: each tab's button image and label.
    foundation::Theme::Color WhiteColor = {1, 1, 1, 1};
    foundation::Theme::Color BlackColor = foundation::Theme::TEXT_PRIMARY;
    foundation::Theme::Color TransparentColor = {1, 1, 1, 0};
    foundation::Theme::Color SelectedColor = foundation::Theme::PRIMARY;
    platform::ui::Image* dialyButton = nullptr;
    platform::ui::Image* weeklyButton = nullptr;
    platform::ui::Image* monthlyButton = nullptr;
    platform::ui::Text* diaryButtonText = nullptr;
    platform::ui::Text* weeklyButtonText = nullptr;
    platform::ui::Text* monthlyButtonText = nullptr;

private:
    void Select(int tab);
    StatsPanelPod* statsPanelPod = nullptr;
};

} // namespace diary
