#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <string>

namespace platform::ui {
class Text;
}

namespace points {

// A point figure with its sign (when it has one) and its unit, centred as one line in the
// object's box: the sign against the figure, a space before the unit. Laid out again whenever
// the figure's text changes, so a long figure never runs into its unit.
class PointFigureRow : public platform::runtime::Component {
public:
    static constexpr float UNIT_GAP = 8;
    static constexpr float SIGN_GAP = 2;

    platform::runtime::Handle<platform::ui::Text> sign;
    platform::runtime::Handle<platform::ui::Text> figure;
    platform::runtime::Handle<platform::ui::Text> unit;
    // Room kept free at the left of the box (a star).
    float inset = 0;

    void Layout();

protected:
    void LateUpdate() override;

private:
    std::string laidOut;
    bool done = false;
};

} // namespace points
