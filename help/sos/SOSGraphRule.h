#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace help {

class SOSPanelPod;

// Navigation rule "SOS": a node word that is exactly a SOSPanelState member name sets the pod's
// state; any other word is ignored.
class SOSGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "SOS";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    SOSPanelPod* sosPanelPod = nullptr;
};

} // namespace help
