#pragma once

#include "home/personalize/PersonalizeState.h"
#include "platform/runtime/Component.h"

namespace home {

class HomePod;
class PersonalizePod;
class RobotView;

// The base of the robot's prompts: each shows itself exactly while the suggestion state is its
// own state, and leaves the robot's bubble closed and empty when the state moves away from it.
class PersonalizeBaseView : public platform::runtime::Component {
public:
    virtual void OnStart() {}
    virtual void OnInit() {}
    virtual void OnDeactive() {}
    virtual void OnClick() {}
    virtual void OnActive() {}
    virtual void Init(RobotView& robotView);

    // Scene setting: the suggestion this prompt presents.
    PersonalizeState state = PersonalizeState::None;
    bool IsShown() const { return shown; }

protected:
    void OnEnable() override;

    HomePod* homePod = nullptr;
    PersonalizePod* personalizePod = nullptr;
    RobotView* robotView = nullptr;

private:
    void Show(bool show);

    bool started = false;
    bool shown = false;
};

} // namespace home
