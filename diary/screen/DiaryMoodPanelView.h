#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace home {
class RobotView;
}
namespace platform::ui {
class UIView;
}

namespace diary {

class DiaryEmoticonView;
class DiaryMoodPanelPod;
class DiaryNoteBubbleView;
class DiaryThankyouPanel;

// The diary screen's root: starts the three steps of the mood entry in their order, hands the
// reason categories to the note step once they have loaded, and dims the home screen behind the
// mood and note steps. The home root calls Init once per start of the home scene.
class DiaryMoodPanelView : public platform::runtime::Component {
public:
    void Init(home::RobotView& robotView);

    // Scene settings.
    platform::runtime::Handle<platform::ui::UIView> backgroundUIView;
    platform::runtime::Handle<DiaryEmoticonView> diaryEmoticonView;
    platform::runtime::Handle<DiaryNoteBubbleView> diaryNoteBubbleView;
    platform::runtime::Handle<DiaryThankyouPanel> diaryThankyouPanelView;

    DiaryMoodPanelPod* Pod = nullptr;
    home::RobotView* robotPanelView = nullptr;
};

} // namespace diary
