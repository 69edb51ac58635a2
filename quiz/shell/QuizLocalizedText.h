#pragma once

#include "platform/runtime/Component.h"

#include <string>

namespace quiz {

// A text of a quiz screen that differs between the "Male" and "Female" variants: read again each
// time its screen shows, since the screens are built before the home scene picks the variant.
class QuizLocalizedText : public platform::runtime::Component {
public:
    std::string key;

protected:
    void OnEnable() override;
};

} // namespace quiz
