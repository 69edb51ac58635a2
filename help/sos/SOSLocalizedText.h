#pragma once

#include "platform/runtime/Component.h"

#include <functional>
#include <string>

namespace platform::ui {
class Text;
}

namespace help {

// A fixed text of the SOS screens, looked up again each time its object is enabled (its screen
// shows): the screens are built before the home scene knows the user's robot, whose variant the
// texts must speak in. A mark in the text is replaced by what value gives at that moment.
class SOSLocalizedText : public platform::runtime::Component {
public:
    // On text's object; the text is set at once.
    static SOSLocalizedText& Attach(platform::ui::Text& text, std::string key, std::string mark = {},
                                    std::function<std::string()> value = {});

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    std::string key;
    std::string mark;
    std::function<std::string()> value;
};

} // namespace help
