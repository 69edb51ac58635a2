/*
 * Stores named booleans and trigger counts, updating the store before listeners hear of it.
 */
#include "points/popup/AnimationStateMachine.h"

namespace points {

void AnimationStateMachine::SetBool(const std::string& name, bool value) {
    // A name's first set notifies even when the value is false, although GetBool already answered
    // false for it.
    auto [it, inserted] = bools.try_emplace(name, !value);
    if (!inserted && it->second == value) {
        return;
    }
    it->second = value;
    onBoolChanged.Invoke(name, value);
}

bool AnimationStateMachine::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void AnimationStateMachine::SetTrigger(const std::string& name) {
    ++triggers[name];
    onTrigger.Invoke(name);
}

int AnimationStateMachine::TriggerCount(const std::string& name) const {
    auto it = triggers.find(name);
    return it == triggers.end() ? 0 : it->second;
}

} // namespace points
