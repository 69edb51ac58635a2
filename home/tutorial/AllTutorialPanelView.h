#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <array>

namespace accounts {
class SettingsPanelPod;
}

namespace home {

class AllTutorialCellView;
class TutorialsPod;

// The settings' list of every tutorial, made the first time the settings show it.
class AllTutorialPanelView : public platform::runtime::Component {
public:
    static constexpr int BACKGROUND_COUNT = 5;

    // Once per start of the home scene.
    void Init();
    // The entries' backgrounds in turn: 0, 1, 2, 3, 4, 0, ...
    platform::runtime::Color NextBackground();

    platform::runtime::Handle<platform::runtime::SceneObject> cellParent;
    foundation::ResourceTemplate<AllTutorialCellView> tutorialCellView;
    std::array<platform::runtime::Color, BACKGROUND_COUNT> cellBackground{};
    int cellBackgroundCount = 0;
    // The gap between two entries' tops.
    float cellPitch = 180;
    TutorialsPod* tutorialsPod = nullptr;
    accounts::SettingsPanelPod* statePod = nullptr;
    bool isCreateCell = false;

private:
    void CreateCells();
};

} // namespace home
