#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace help {

class AdvicePanelPod;

// Navigation rule "AdviceEnter": a node word that is exactly a AdviceEnterState member name sets the pod's
// state; any other word is ignored.
class AdviceEnterGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "AdviceEnter";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    AdvicePanelPod* advicePanelPod = nullptr;
};

} // namespace help
