#pragma once

#include "diary/stats/StatsNoDataPod.h"
#include "platform/runtime/Component.h"

#include <memory>

namespace platform::ui {
class Button;
class Text;
}
namespace platform::runtime {
class SceneObject;
}

namespace diary {

class StatsPanelPod;

// The overlay a period panel shows when its period has no entries: the robot of the user's
// gender and, for the current period, a way to add a mood.
class StatsNoDataView : public platform::runtime::Component {
public:
    static constexpr const char* MOOD_NODE = "SOS/Close/Reset/Mood";

    // Called by the owning panel's Init.
    void Init();

    StatsNoDataPod& Pod() { return *pod; }
    bool IsShowingAddMood() const;

    // Scene settings.
    StatsNoDataCheckState CheckState = StatsNoDataCheckState::Dialy;
    platform::runtime::SceneObject* container = nullptr;
    platform::runtime::SceneObject* boyFigure = nullptr;
    platform::runtime::SceneObject* girlFigure = nullptr;
    platform::ui::Text* statsNoDataText = nullptr;
    platform::ui::Button* diaryMoodButton = nullptr;

private:
    void ShowOverlay();
    void HideOverlay();

    std::unique_ptr<StatsNoDataPod> pod = std::make_unique<StatsNoDataPod>();
    StatsPanelPod* statsPanelPod = nullptr;
    platform::runtime::SceneObject* currentFigure = nullptr;
    bool isBotMale = true;
};

} // namespace diary
