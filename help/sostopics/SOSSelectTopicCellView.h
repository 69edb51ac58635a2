#pragma once

#include "help/sostopics/SOSSelectTopicCellPod.h"
#include "help/sostopics/SOSSelectTopicCellType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::runtime {
class SceneObject;
}
namespace platform::ui {
class Button;
class Text;
}

namespace help {

class SOSPanelPod;

// One topic of the topic screen. A tap chooses it and leads to the call countdown for an
// emergency topic, to the choice of a help method for any other.
class SOSSelectTopicCellView : public platform::runtime::Component {
public:
    // state 0 makes the cell an emergency one, 1 a method one; another value keeps the template's.
    void Init(int id, const std::string& header, const std::string& title, int state);
    void SetHeader(const std::string& header);

    SOSSelectTopicCellPod Pod;
    SOSPanelPod* sosPanelPod = nullptr;
    // The template's value unless the topic's type sets it.
    SOSSelectTopicCellType type = SOSSelectTopicCellType::SelectMethod;

    // Template settings.
    platform::runtime::Handle<platform::ui::Button> button;
    platform::runtime::Handle<platform::ui::Text> Header;
    // Shown on an emergency topic only: it says the topic leads to a call; methodMark on the others.
    platform::runtime::Handle<platform::runtime::SceneObject> emergencyMark;
    platform::runtime::Handle<platform::runtime::SceneObject> methodMark;

private:
    void OnClick();
};

} // namespace help
