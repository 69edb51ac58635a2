#pragma once

#include "platform/runtime/Component.h"

namespace quiz {

// The quiz section's first screen. It has no behaviour: its buttons are links of the navigation
// graph.
class QuizToppicPanelView : public platform::runtime::Component {
public:
    void Init() {}
};

} // namespace quiz
