#pragma once

#include "platform/runtime/Component.h"

#include <string>

namespace foundation {

// The text of its object's Text from a localisation key that differs between the "Male" and
// "Female" variants, read again each time the object is enabled: the home scene's screens are
// built before the scene picks the variant.
class LocalizedText : public platform::runtime::Component {
public:
    std::string key;

protected:
    void OnEnable() override;
};

} // namespace foundation
