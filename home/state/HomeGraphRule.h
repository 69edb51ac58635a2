#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace home {

class HomePod;

// Navigation rule "Home": node names such as "Home/Mood/Show" set the home section.
class HomeGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Home";

    // Takes HomePod from the pod provider and sets PanelName to "Home".
    void Init() override;
    // A word that is exactly a HomeState member name (letter case counts) changes the section;
    // any other word is ignored.
    void SetState(const std::string& graphState) override;

private:
    HomePod* homePod = nullptr;
};

} // namespace home
