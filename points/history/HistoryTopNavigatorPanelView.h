/*
 * Declares the tab bar's scene parts and the two caption colours. Init links them to the history
 * pod's state, and Select then paints both tabs from a single flag.
 */
#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
class Text;
}

namespace points {

class HistoryPanelPod;

// The history's tab bar: captions and markers follow the shown tab; the buttons' moves are
// scene data.
class HistoryTopNavigatorPanelView : public platform::runtime::Component {
public:
    void Init();

    // Scene settings.
    platform::runtime::Handle<platform::ui::Button> historyRedeemButton;
    platform::runtime::Handle<platform::ui::Button> historyPointRecievedButton;
    platform::runtime::Handle<platform::ui::Text> historyRedeemText;
    platform::runtime::Handle<platform::ui::Text> historyRecievedRewardText;
    platform::runtime::Handle<platform::runtime::SceneObject> historyRedeemButtonImage;
    platform::runtime::Handle<platform::runtime::SceneObject> historyPointRecievedButtonImage;
    platform::runtime::Color activeColor{1, 1, 1, 1};
    // Colour channels run from 0 to 1, so 0x6B, which is 107, becomes about 0.42. The f suffix
    // matters: whole-number division would give 0 for each of the three.
    platform::runtime::Color deActiveColor{0x6B / 255.f, 0x6F / 255.f, 0x92 / 255.f, 1};

private:
    // True marks the redeem tab, false the received-points tab.
    void Select(bool redeem);

    HistoryPanelPod* historyPanelPod = nullptr;
};

} // namespace points
