#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace accounts {

class ProfilePanelPod;

// Navigation rule "Profile": a node word that is exactly a ProfilePanelState member name sets the pod's
// state; any other word is ignored.
class ProfileGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Profile";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    ProfilePanelPod* profilePanelPod = nullptr;
};

} // namespace accounts
