/*
 * Plays a script of commands against a running runtime without a window, stepping fixed frames
 * itself. Run settles the runtime, then executes the commands in order and stops at the first that
 * fails. Input commands look up their target, check that the input would reach it, and queue an
 * event that later frames deliver; Settle steps those frames until AtRest holds or a frame limit
 * is reached. Expectations read the state as it stands, so they rely on the settling done after
 * the input before them. A held swipe leaves its finger position in heldPointer for a later
 * release.
 */
#include "platform/driver/HeadlessDriver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/backend/WorkerPool.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FallbackTextMeasurer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollDispatch.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UITree.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <unordered_map>
#include <vector>

namespace platform::driver {

namespace {

using Kind = ScriptCommand::Kind;

// Input and a scene load start work the next frames finish; a wait, a shot or a check take no
// time beyond what they say.
bool SettlesAfter(Kind kind) {
    // With no default case, a compiler that checks enum switches can point out a new kind missing
    // here. The return after the switch covers values outside the enumerators.
    switch (kind) {
    case Kind::Tap:
    case Kind::TapAt:
    case Kind::Scroll:
    case Kind::Swipe:
    case Kind::Release:
    case Kind::Type:
    case Kind::Key:
    case Kind::Back:
    case Kind::Scene:
        return true;
    case Kind::Wait:
    case Kind::Shot:
    case Kind::ExpectVisible:
    case Kind::ExpectHidden:
    case Kind::ExpectText:
        return false;
    }
    return false;
}

std::string Target(const ScriptCommand& command) { return command.category + "/" + command.name; }

// Rounds to the nearest whole number, halves away from zero, to keep coordinates in messages
// short: 12.5 becomes 13.
std::string Number(float value) {
    std::string s = std::to_string(static_cast<int>(std::lround(value)));
    return s;
}

// The objects a Category/Name stands for: visible views and active buttons.
std::vector<runtime::SceneObject*> Shown(const ScriptCommand& command) {
    // Views come first, then buttons, and an object that carries both under the same name appears
    // twice. A button counts even when it cannot be tapped; only Tap looks at that.
    std::vector<runtime::SceneObject*> shown;
    for (ui::UIView* view : ui::UIRegistry::FindViews(command.category, command.name)) {
        if (view->IsVisible() && view->GetSceneObject().ActiveInHierarchy()) shown.push_back(&view->GetSceneObject());
    }
    for (ui::Button* button : ui::UIRegistry::FindButtons(command.category, command.name)) {
        if (button->GetSceneObject().ActiveInHierarchy()) shown.push_back(&button->GetSceneObject());
    }
    return shown;
}

} // namespace

HeadlessDriver::HeadlessDriver(runtime::Runtime& runtime, ui::EventSystem& events, render::SceneRenderer& renderer,
                               std::string shotsFolder)
    : runtime(runtime), events(events), renderer(renderer), shotsFolder(std::move(shotsFolder)) {}

bool HeadlessDriver::Run(const HeadlessScript& script, std::string* failure) {
    // The first command meets a runtime whose starting work has had frames to finish.
    Settle();
    for (const ScriptCommand& command : script.Commands()) {
        std::string reason;
        if (!Execute(command, &reason)) {
            if (failure) {
                *failure = scriptName + ":" + std::to_string(command.lineNumber) + ": " + command.line + "\n  " + reason;
            }
            return false;
        }
    }
    return true;
}

// Each case sets ok and a local reason and leaves through the end of the function, which alone
// settles and copies the reason out. That lets reasonOut be null.
bool HeadlessDriver::Execute(const ScriptCommand& command, std::string* reasonOut) {
    std::string reason;
    bool ok = true;
    runtime::Input& input = runtime.GetInput();
    switch (command.kind) {
    case Kind::Wait: {
        // Backend calls complete on workers in real time, frames on the virtual clock: after every
        // frame of a wait the work in flight finishes first, so a script plays the same however
        // loaded the machine is.
        const double frameMillis = runtime.FixedFrameSeconds() * 1000.0;
        // The nearest whole frame count, not one more for the rounding of a frame's length.
        const double exact = command.waitFrames > 0 ? command.waitFrames : std::ceil(command.waitMillis / frameMillis - 1e-6);
        // With frames of 20 ms, a wait of 50 ms comes to 2.5 and runs 3 frames, while 100 ms runs
        // exactly 5. The negated test also refuses NaN, which a plain "too large" comparison would
        // let through to the cast below, where it is undefined.
        if (!(exact >= 0 && exact <= std::numeric_limits<int>::max())) {
            reason = "a wait of " + std::to_string(exact) + " frames is too long to run";
            ok = false;
            break;
        }
        const int frames = static_cast<int>(exact);
        // One deadline covers the whole wait, not each frame. Once it has passed, the remaining
        // frames still run but no longer wait for workers.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(WAIT_WORKERS_LIMIT_SECONDS);
        for (int i = 0; i < frames; ++i) {
            runtime.Step(1);
            // Only real time passes in this loop; the virtual clock moves with Step alone.
            while (backend::WorkerPool::OutstandingJobs() > 0 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        break;
    }
    case Kind::Tap:
        ok = Tap(command, reason);
        break;
    case Kind::TapAt:
        // The point is queued unchecked, so a tap on empty space still succeeds. Tap by name is
        // the strict form.
        input.QueueTap(command.point);
        break;
    case Kind::Scroll:
        ok = Scroll(command, reason);
        break;
    case Kind::Swipe:
        ok = Swipe(command, reason);
        break;
    case Kind::Release:
        if (!heldPointer) {
            reason = "no finger is down (a \"swipe ... hold\" leaves one down)";
            ok = false;
            break;
        }
        // The finger lifts where the held swipe left it. Clearing heldPointer lets the next swipe
        // start.
        input.QueuePointerUp(*heldPointer);
        heldPointer.reset();
        break;
    case Kind::Type:
    case Kind::Key:
        // Both kinds need a focused field, and fail here instead of queuing input with no field to
        // take it.
        if (!ui::InputField::Focused()) {
            reason = "no input field is focused (tap one first)";
            ok = false;
            break;
        }
        if (command.kind == Kind::Type) {
            input.QueueText({runtime::TextInputEvent::Kind::Text, command.text});
        } else {
            input.QueueText({command.key, {}});
        }
        break;
    case Kind::Back:
        input.QueueBackKey();
        break;
    case Kind::Shot:
        ok = Shot(command, reason);
        break;
    case Kind::ExpectVisible:
        // One shown match is enough.
        if (Shown(command).empty()) {
            reason = "expected " + Target(command) + " to be visible, but no visible view or active button has that name";
            ok = false;
        }
        break;
    case Kind::ExpectHidden:
        // Every match must be hidden. A name that matches nothing passes as well, so a misspelt
        // name is not noticed here.
        if (!Shown(command).empty()) {
            reason = "expected " + Target(command) + " to be hidden, but it is visible";
            ok = false;
        }
        break;
    case Kind::ExpectText:
        ok = HasText(command, reason);
        break;
    case Kind::Scene:
        ok = LoadScene(command, reason);
        break;
    }
    // A failed command does not settle, so the runtime stays as it was when the command gave up.
    if (ok && SettlesAfter(command.kind)) Settle();
    if (!ok && reasonOut) *reasonOut = reason;
    return ok;
}

// The checks run from the broadest to the narrowest, so the reason names the first thing that
// stops the tap: no such button, not active, not tappable, no rect, or covered by something else.
bool HeadlessDriver::Tap(const ScriptCommand& command, std::string& reason) {
    std::vector<ui::Button*> found = ui::UIRegistry::FindButtons(command.category, command.name);
    if (found.empty()) {
        reason = "no button " + Target(command) + " exists";
        return false;
    }
    // Topmost: the latest in draw order among the active ones.
    std::unordered_map<const runtime::SceneObject*, size_t> order;
    size_t index = 0;
    // Numbers the visited nodes in turn, so a higher number is drawn later. Of two active buttons
    // with the same name at 4 and 9, the one at 9 is tapped.
    ui::UITree::Visit(runtime, [&](const ui::UINode& node) { order[node.object] = index++; });
    ui::Button* button = nullptr;
    size_t buttonOrder = 0;
    for (ui::Button* candidate : found) {
        // A button whose object the visit did not reach has no place in the order and is passed
        // over, even if it is enabled.
        auto at = order.find(&candidate->GetSceneObject());
        if (!candidate->IsActiveAndEnabled() || at == order.end()) continue;
        if (!button || at->second >= buttonOrder) {
            button = candidate;
            buttonOrder = at->second;
        }
    }
    if (!button) {
        reason = "button " + Target(command) + " is not active on any shown canvas";
        return false;
    }
    if (!button->IsTappable()) {
        reason = "button " + Target(command) + " is not tappable (it, or a group above it, is not interactable)";
        return false;
    }
    auto* rect = button->GetComponent<ui::RectTransform>();
    if (!rect) {
        reason = "button " + Target(command) + " has no rect to tap";
        return false;
    }
    runtime::Vector2 point = rect->GetScreenRect().Center();
    // Tests the very point that will be queued, so a button covered at its centre fails here
    // rather than sending the tap to whatever covers it. The raycast below serves only the
    // message.
    if (events.SelectableAt(point) != button) {
        ui::EventSystem::Hit hit = events.Raycast(point);
        std::string cover = hit.target ? "\"" + hit.target->GetSceneObject().Name() + "\"" : "nothing that takes taps";
        reason = "button " + Target(command) + " cannot be tapped: at its centre (" + Number(point.x) + ", " +
                 Number(point.y) + ") a tap reaches " + cover;
        return false;
    }
    runtime.GetInput().QueueTap(point);
    return true;
}

// Tries the shown objects in turn and scrolls at the first whose centre reaches a scroll view. If
// none does, the reason kept is that of the first object that failed.
bool HeadlessDriver::Scroll(const ScriptCommand& command, std::string& reason) {
    std::vector<runtime::SceneObject*> shown = Shown(command);
    if (shown.empty()) {
        reason = "no visible view or active button " + Target(command);
        return false;
    }
    for (runtime::SceneObject* object : shown) {
        // The named scroll view itself, or whatever scroll view lies under the named object.
        ui::ScrollView* own = object->GetComponent<ui::ScrollView>();
        // A disabled scroll view is treated as absent: the object's own rect is used, and any
        // scroll view at its centre will do.
        if (own && !own->IsEnabled()) own = nullptr;
        ui::RectTransform* rect = own ? own->Viewport() : object->GetComponent<ui::RectTransform>();
        if (!rect) {
            if (reason.empty()) reason = Target(command) + " has no rect to scroll at";
            continue;
        }
        runtime::Vector2 point = rect->GetScreenRect().Center();
        std::vector<ui::ScrollView*> chain = ui::ScrollDispatch::ChainAt(runtime, events, point);
        // A named scroll view may stand anywhere in the chain, not just at the front, so one with
        // another scroll view nested at its centre still passes.
        bool reaches = own ? std::find(chain.begin(), chain.end(), own) != chain.end() : !chain.empty();
        if (reaches) {
            // The window's path: queued, then delivered in the next frame's input stage.
            runtime.GetInput().QueueScroll(point, command.delta);
            return true;
        }
        if (reason.empty()) {
            std::string at = "at its centre (" + Number(point.x) + ", " + Number(point.y) + ") a scroll reaches ";
            at += chain.empty() ? "no scroll view" : "\"" + chain.front()->GetSceneObject().Name() + "\"";
            reason = own ? "scroll view " + Target(command) + " cannot be scrolled: " + at
                         : "nothing under " + Target(command) + " can be scrolled: " + at;
        }
    }
    return false;
}

bool HeadlessDriver::Swipe(const ScriptCommand& command, std::string& reason) {
    // There is a single held finger, so a second press has to wait for the release.
    if (heldPointer) {
        reason = "a finger is still down from a held swipe (release it first)";
        return false;
    }
    std::vector<runtime::SceneObject*> shown = Shown(command);
    if (shown.empty()) {
        reason = "no visible view or active button " + Target(command);
        return false;
    }
    for (runtime::SceneObject* object : shown) {
        auto* rect = object->GetComponent<ui::RectTransform>();
        if (!rect) continue;
        runtime::Vector2 point = rect->GetScreenRect().Center();
        // Anything at the point that follows a drag is enough; it need not belong to the named
        // object.
        if (!ui::DragArea::At(runtime, events, point) && ui::ScrollDispatch::ChainAt(runtime, events, point).empty()) {
            if (reason.empty()) {
                reason = "nothing under " + Target(command) + " follows a drag: at its centre (" + Number(point.x) + ", " +
                         Number(point.y) + ") there is no drag area or scroll view";
            }
            continue;
        }
        // As the window sends a drag: the press, one move at the press point (the finger's
        // movement reversed, as scrolls go), the release where the finger is.
        runtime::Input& input = runtime.GetInput();
        // A press at (100, 200) with a move of (0, -50) queues a scroll of (0, 50) and lifts at
        // (100, 150).
        input.QueuePointerDown(point);
        input.QueueScroll(point, {-command.move.x, -command.move.y});
        // With hold, the end point is kept instead of queued, and the finger stays down through
        // the commands that follow until a release.
        if (command.hold) {
            heldPointer = point + command.move;
        } else {
            input.QueuePointerUp(point + command.move);
        }
        return true;
    }
    // Still empty only when no shown object had a rect.
    if (reason.empty()) reason = Target(command) + " has no rect to swipe on";
    return false;
}

// Passes as soon as one text under any shown object contains the wanted string, matched
// case-sensitively. An empty wanted string matches the first text found, even an empty one.
bool HeadlessDriver::HasText(const ScriptCommand& command, std::string& reason) {
    std::vector<runtime::SceneObject*> shown = Shown(command);
    if (shown.empty()) {
        reason = "no visible view or active button " + Target(command);
        return false;
    }
    std::string seen;
    for (runtime::SceneObject* object : shown) {
        for (ui::Text* text : object->GetComponentsInChildren<ui::Text>()) {
            const std::string& value = text->GetText();
            if (value.find(command.text) != std::string::npos ||
                (text->RichText() && ui::FallbackTextMeasurer::StripMarkup(value).find(command.text) != std::string::npos)) {
                return true;
            }
            // Collected on the way so that a failure can list what was there instead.
            if (!value.empty()) seen += "\n    \"" + value + "\"";
        }
    }
    reason = "no text under " + Target(command) + " contains \"" + command.text + "\"";
    reason += seen.empty() ? "; it shows no text" : "; its texts are:" + seen;
    return false;
}

bool HeadlessDriver::Shot(const ScriptCommand& command, std::string& reason) {
    std::error_code ec;
    // Passing an error code keeps a failure from throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(shotsFolder, ec);
    if (ec) {
        reason = "cannot create the shots folder " + shotsFolder + ": " + ec.message();
        return false;
    }
    std::string path = (std::filesystem::path(shotsFolder) / (command.name + ".png")).string();
    // Snapshot gets the reason string directly, so its own explanation becomes the command's.
    return renderer.Snapshot(runtime, path, render::SceneRenderer::SNAPSHOT_WIDTH, render::SceneRenderer::SNAPSHOT_HEIGHT,
                             &reason);
}

bool HeadlessDriver::LoadScene(const ScriptCommand& command, std::string& reason) {
    // Checked first so that an unknown name gets its own message, apart from a load that fails.
    if (!runtime.Scenes().HasScene(command.name)) {
        reason = "no scene named \"" + command.name + "\" is registered";
        return false;
    }
    auto load = runtime.Scenes().LoadSceneAsync(command.name);
    // The load advances as frames are stepped, for at most settleFrames of them. Execute then
    // settles again with a fresh count.
    for (int i = 0; i < settleFrames && !load->IsDone(); ++i) runtime.Step(1);
    if (!load->IsDone() || load->Failed()) {
        reason = "the scene \"" + command.name + "\" did not load";
        return false;
    }
    return true;
}

// Rest is tested before each step, so a runtime already at rest runs no frame. The limit ends the
// loop when something never comes to rest; the caller is not told, and the script simply goes on.
void HeadlessDriver::Settle() {
    for (int i = 0; i < settleFrames && !AtRest(); ++i) runtime.Step(1);
}

bool HeadlessDriver::AtRest() const {
    bool animating = false;
    if (const runtime::IFrameStage* stage = runtime.TweenStage()) {
        // For a TweenManager only its EndingCount matters, so tweens left out of that count can
        // keep running without holding up the script. Any other stage must report itself idle, and
        // with no stage nothing counts as animating.
        auto* tweens = dynamic_cast<const tween::TweenManager*>(stage);
        animating = tweens ? tweens->EndingCount() > 0 : !stage->IsIdle();
    }
    // Outstanding worker jobs are not part of this test. A script that depends on a backend call
    // needs a wait, which lets them finish between frames.
    return !animating && runtime.GetDispatcher().IsEmpty() && !runtime.GetInput().HasPending() &&
           !runtime.Scenes().IsLoading();
}

} // namespace platform::driver
