/*
 * Tracks member toggles by handle and switches the rest off when one goes on.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform::ui {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> alive;
    for (const auto& handle : toggles) {
        if (Toggle* t = handle.Get()) {
            alive.push_back(t);
        }
    }
    return alive;
}

// Goes by the on state in joining order, not by whether the object is active in the scene.
Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::Join(Toggle& toggle) {
    // Leaving first prevents a double entry and moves a rejoining toggle to the end.
    Leave(toggle);
    toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(toggles, [&](const runtime::Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    // Iterates over a copy, because SetIsOn runs listeners that may join or leave the group.
    for (Toggle* t : Toggles()) {
        if (t != &on && t->IsOn()) {
            t->SetIsOn(false);
        }
    }
}

} // namespace platform::ui
