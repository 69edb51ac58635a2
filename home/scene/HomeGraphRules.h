#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <memory>
#include <vector>

namespace home {

// The home scene's navigation rules in registration order; the home scene hands Create to its
// HomeGraphStateController, which lives in foundation and knows no panel.
class HomeGraphRules {
public:
    // Home, DiaryMood, SOS, Profile, FillPanel, Stats, Settings, Reward, Quiz, Advice,
    // AdviceEnter, History; none initialised yet.
    static std::vector<std::unique_ptr<foundation::IGraphStateRule>> Create();
};

} // namespace home
