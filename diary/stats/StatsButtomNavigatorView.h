#pragma once

#include "platform/runtime/Component.h"

namespace platform::ui {
class Button;
}

namespace diary {

// The section's bottom bar: advice on the moods (the statistics state stays as it is meanwhile).
class StatsButtomNavigatorView : public platform::runtime::Component {
public:
    static constexpr const char* ADVICE_NODE = "AdviceEnter/Stats/Enter";

    void Init();

    platform::ui::Button* AdviceButton = nullptr;
};

} // namespace diary
