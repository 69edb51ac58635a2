#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "home/bubble/TextBubblePanelState.h"
#include "home/bubble/TextBubbleState.h"
#include "platform/rx/ReactiveProperty.h"

#include <string>

namespace home {

// The robot's speech bubble for the run, shared by every feature that lets the robot speak: a
// feature sets the text and opens or closes the bubble, in either order; the view follows each
// property on its own. The pod keeps its last text between uses.
class TextBubblePod : public foundation::PodProviderComponent {
public:
    void Ping() override {}

    // Open shows the bubble with the notification sound, Close hides it.
    void SetTextBubblePanelState(TextBubblePanelState state) { TextCurrentBubblePanelState.SetValue(state); }
    // "" empties the bubble.
    void SetText(std::string text) { Text.SetValue(std::move(text)); }
    // The view's measurement sets it; features do not.
    void SetTextBubbleTextLineState(TextBubbleState state) { TextBubbleTextLineState.SetValue(state); }

    platform::rx::ReactiveProperty<TextBubblePanelState> TextCurrentBubblePanelState{TextBubblePanelState::Close};
    platform::rx::ReactiveProperty<TextBubbleState> TextBubbleTextLineState{TextBubbleState::Wrap};
    platform::rx::ReactiveProperty<std::string> Text{std::string()};
};

} // namespace home
