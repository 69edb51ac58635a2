/*
 * Publishes the bubble's labels and actions through reactive properties, which
 * ButtonTextBubbleView subscribes to. The paired setters forward to the single ones, left first,
 * so a pair arrives as two separate changes.
 */
#include "home/bubble/ButtonTextBubblePod.h"

namespace home {

void ButtonTextBubblePod::SetCurrentTextChoice(const std::string& leftChoice, const std::string& rightChoice) {
    SetCurrentLeftTextChoice(leftChoice);
    SetCurrentRightTextChoice(rightChoice);
}

void ButtonTextBubblePod::SetCurrentChoiceAction(std::function<void()> leftChoice, std::function<void()> rightChoice) {
    SetCurrentLeftChoiceAction(std::move(leftChoice));
    SetCurrentRightChoiceAction(std::move(rightChoice));
}

void ButtonTextBubblePod::SetCurrentLeftChoiceAction(std::function<void()> leftChoice) {
    CurrentLeftChoiceAction.SetValue(Hold(std::move(leftChoice)));
}

void ButtonTextBubblePod::SetCurrentRightChoiceAction(std::function<void()> rightChoice) {
    CurrentRightChoiceAction.SetValue(Hold(std::move(rightChoice)));
}

// An empty function becomes a null pointer, so Bind only has to test the pointer and cannot call
// an empty std::function, which would throw.
ButtonTextBubblePod::ChoiceAction ButtonTextBubblePod::Hold(std::function<void()> action) {
    return action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr;
}

} // namespace home
