#pragma once

#include "platform/runtime/Component.h"

#include <string>

namespace foundation {

// Plays a sound of the UI library when a control's event (bound in the scene) fires.
class TriggerButtonSfxSound : public platform::runtime::Component {
public:
    std::string DatabaseName;
    std::string SoundName;

    void PlaySFX();
};

} // namespace foundation
