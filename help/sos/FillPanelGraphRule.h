#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace help {

class FillDataPod;

// Navigation rule "FillPanel": a node word that is exactly a FillDataPanelState member name sets the pod's
// state; any other word is ignored.
class FillPanelGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "FillPanel";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    FillDataPod* fillDataPod = nullptr;
};

} // namespace help
