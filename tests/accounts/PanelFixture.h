#pragma once

// The accounts world for tests that drive panels as a person does: taps, the graph's current
// node, and frames that let the panels settle.

#include "AccountsFixture.h"

#include "foundation/localisation/LocalizeManager.h"
#include "platform/graph/GraphController.h"
#include "platform/ui/Button.h"

#include <chrono>
#include <string>
#include <thread>

namespace accounts::testing {

class PanelFixture : public AccountsFixture {
protected:
    // A tap the way the event system delivers one: only to a tappable button.
    static bool Tap(platform::ui::Button* button) {
        if (!button || !button->GetSceneObject().ActiveInHierarchy() || !button->IsTappable()) return false;
        button->OnTap();
        return true;
    }
    // Advances the virtual clock in small steps while workers finish in real time: the overlay's
    // animations and a read in flight.
    void Settle(double seconds = 1) {
        for (int i = 0; i < 20; ++i) {
            runtime.AdvanceMillis(seconds * 50);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        runtime.PumpUntilIdle();
    }
    std::string CurrentNode() {
        auto graphs = runtime.Scenes().FindObjectsOfType<platform::graph::GraphController>();
        return graphs.empty() || !graphs.front()->ActiveNode() ? "" : graphs.front()->ActiveNode()->Name();
    }
    static std::string L(const std::string& key) { return foundation::LocalizeManager::GetLocalize(key); }
};

} // namespace accounts::testing
