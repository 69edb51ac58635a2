#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "home/bubble/ButtonTextBubblePanelState.h"
#include "platform/rx/ReactiveProperty.h"

#include <functional>
#include <memory>
#include <string>

namespace home {

// The robot's two-choice bubble for the run: a label and an action for each of its two buttons.
// The pod keeps its last labels and actions between uses; a feature sets what it needs first.
class ButtonTextBubblePod : public foundation::PodProviderComponent {
public:
    // A choice's action, or none. Held by pointer so that setting a new action is always a
    // change and setting none twice is not.
    using ChoiceAction = std::shared_ptr<const std::function<void()>>;

    void Ping() override {}

    // Open shows the bubble with the notification sound, Close hides it.
    void SetCurrentButtonTextBubbleState(ButtonTextBubblePanelState state) { CurrentButtonTextBubbleState.SetValue(state); }
    // The left label, then the right.
    void SetCurrentTextChoice(const std::string& leftChoice, const std::string& rightChoice);
    // The left action, then the right; an empty function is none.
    void SetCurrentChoiceAction(std::function<void()> leftChoice, std::function<void()> rightChoice);
    void SetCurrentLeftTextChoice(const std::string& leftChoice) { CurrentLeftChoiceText.SetValue(leftChoice); }
    void SetCurrentRightTextChoice(const std::string& rightChoice) { CurrentRightChoiceText.SetValue(rightChoice); }
    void SetCurrentLeftChoiceAction(std::function<void()> leftChoice);
    void SetCurrentRightChoiceAction(std::function<void()> rightChoice);

    platform::rx::ReactiveProperty<ButtonTextBubblePanelState> CurrentButtonTextBubbleState{
        ButtonTextBubblePanelState::Close};
    platform::rx::ReactiveProperty<std::string> CurrentLeftChoiceText{std::string()};
    platform::rx::ReactiveProperty<std::string> CurrentRightChoiceText{std::string()};
    platform::rx::ReactiveProperty<ChoiceAction> CurrentLeftChoiceAction{nullptr};
    platform::rx::ReactiveProperty<ChoiceAction> CurrentRightChoiceAction{nullptr};

private:
    static ChoiceAction Hold(std::function<void()> action);
};

} // namespace home
