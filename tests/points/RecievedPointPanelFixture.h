/*
 * Builds the popup on the base scene's master canvas for each test and hands out direct references
 * into its view tree, all reached through the one handle kept from the build. Open starts a
 * showing and returns a shared record that the stream's handlers fill in, so a test opens, lets
 * frames pass and then reads the record.
 */
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "points/popup/RecievedPointAnimationView.h"
#include "points/popup/RecievedPointPanel.h"
#include "points/popup/RecievedPointPanelBuilder.h"
#include "points/popup/RecievedPointPanelView.h"
#include "tests/foundation/UiSceneFixture.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The UI scene with the received-points popup built on its master canvas.
class RecievedPointPanelFixture : public UiSceneFixture {
protected:
    // The base class is constructed before view is initialised, which is what lets MasterCanvas()
    // be used here.
    RecievedPointPanelFixture()
        : view(points::RecievedPointPanelBuilder::Build(&MasterCanvas()).GetComponent<points::RecievedPointPanelView>()) {}

    points::RecievedPointPanel& Panel() { return points::RecievedPointPanel::Instance(); }
    points::RecievedPointPanelView& View() { return *view.Get(); }
    points::RecievedPointAnimationView& Animation() { return *View().recievedPointAnimationView.Get(); }
    platform::ui::UIView& StarBox() { return *Animation().starBoxView.Get(); }
    platform::ui::Text& PlusScore() { return *Animation().plusScoreText.Get(); }
    platform::ui::Button& Confirm() { return *View().confirmButton.Get(); }
    size_t PointSounds() const {
        size_t count = 0;
        for (const auto& play : silent->Plays()) {
            count += play.category == "General" && play.name == "get_point_sfx" ? 1 : 0;
        }
        return count;
    }
    struct Opening {
        std::vector<std::string> events;
        bool completed = false;
        std::exception_ptr error;
    };
    // Subscribes to an opening; events records "callback" and "value" in the order they came.
    std::shared_ptr<Opening> Open(int points, bool withCallback = true) {
        // Shared ownership, because the callback and the stream handlers each hold a copy and may
        // run on later frames, after Open has returned.
        auto opening = std::make_shared<Opening>();
        std::function<void()> callback;
        // With withCallback false the panel receives an empty std::function, the case of a caller
        // that wants no notice.
        if (withCallback) {
            callback = [opening] { opening->events.push_back("callback"); };
        }
        Panel().ShowRecievedPointPanel(points, callback)
            .Subscribe([opening](platform::rx::Unit) { opening->events.push_back("value"); },
                       [opening](std::exception_ptr error) { opening->error = error; },
                       [opening] { opening->completed = true; });
        return opening;
    }

    platform::runtime::Handle<points::RecievedPointPanelView> view;
};
