#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace points {

class HistoryPanelPod;

// Navigation rule "History": a node word that is exactly a HistoryPanelState member name sets the pod's
// state; any other word is ignored.
class HistoryGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "History";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    HistoryPanelPod* historyPanelPod = nullptr;
};

} // namespace points
