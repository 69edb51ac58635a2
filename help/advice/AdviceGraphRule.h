#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace help {

class AdvicePanelPod;

// Navigation rule "Advice": a node word that is exactly a AdvicePanelState member name sets the pod's
// state; any other word is ignored.
class AdviceGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Advice";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    AdvicePanelPod* advicePanelPod = nullptr;
};

} // namespace help
