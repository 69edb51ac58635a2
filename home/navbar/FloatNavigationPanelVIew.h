#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
}

namespace home {

// The floating mood button: a mood entry, with the diary's tutorial the first time.
class FloatNavigationPanelVIew : public platform::runtime::Component {
public:
    static constexpr const char* MOOD_NODE = "SOS/Close/Reset/Mood";
    static constexpr int DIARY_TUTORIAL = 0;

    void Init();

    platform::runtime::Handle<platform::ui::Button> moodButton;
};

} // namespace home
