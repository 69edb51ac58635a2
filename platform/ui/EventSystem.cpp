#include "platform/ui/EventSystem.h"

#include "platform/runtime/Handle.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollDispatch.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UITree.h"

namespace platform::ui {

using runtime::Vector2;

namespace {

// The nearest enabled Selectable on the object or above it: a disabled one passes the tap up.
Selectable* OwningSelectable(runtime::SceneObject& object) {
    for (runtime::SceneObject* at = &object; at; at = at->Parent()) {
        for (Selectable* selectable : at->GetComponents<Selectable>()) {
            if (selectable->IsEnabled()) {
                return selectable;
            }
        }
    }
    return nullptr;
}

} // namespace

EventSystem::EventSystem(runtime::Runtime& runtime) : runtime(runtime) {
    runtime.GetInput().SetTapHandler([this](Vector2 point) { Tap(point); });
    runtime.GetInput().SetScrollHandler([this](Vector2 point, Vector2 delta) { Scroll(point, delta); });
    runtime.GetInput().SetTextHandler([this](const runtime::TextInputEvent& event) { HandleText(event); });
}

EventSystem::~EventSystem() {
    runtime.GetInput().SetTapHandler({});
    runtime.GetInput().SetScrollHandler({});
    runtime.GetInput().SetTextHandler({});
}

EventSystem::Hit EventSystem::Raycast(Vector2 screenPoint) const {
    std::vector<UINode> nodes = UITree::Collect(runtime);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UINode& node = *it;
        if (!node.rect || !node.blocksRaycasts || (node.clipped && !node.clipRect.Contains(screenPoint))) {
            continue;
        }
        // Later components of one object draw on top of earlier ones.
        auto graphics = node.object->GetComponents<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (graphic->IsEnabled() && graphic->RaycastTarget() && node.rect->ContainsScreenPoint(screenPoint)) {
                return {graphic, OwningSelectable(*node.object)};
            }
        }
    }
    return {};
}

Selectable* EventSystem::SelectableAt(Vector2 screenPoint) const {
    Selectable* selectable = Raycast(screenPoint).selectable;
    return selectable && selectable->IsTappable() ? selectable : nullptr;
}

Selectable* EventSystem::Tap(Vector2 screenPoint) {
    Selectable* tapped = SelectableAt(screenPoint);
    InputField* focused = InputField::Focused();
    if (focused && focused != tapped) {
        focused->DeactivateInputField();
        // Ending the edit may have changed the screen: ask again what lies under the point.
        tapped = SelectableAt(screenPoint);
    }
    if (tapped) {
        tapped->OnTap();
    }
    return tapped;
}

ScrollView* EventSystem::Scroll(Vector2 screenPoint, Vector2 delta) {
    // A drag area follows the drags that begin on it itself.
    if (DragArea::Route(runtime, *this, screenPoint, delta)) {
        return nullptr;
    }
    return ScrollDispatch::Scroll(runtime, *this, screenPoint, delta);
}

void EventSystem::HandleText(const runtime::TextInputEvent& event) {
    InputField* focused = InputField::Focused();
    if (!focused) return;
    using Kind = runtime::TextInputEvent::Kind;
    if (event.kind == Kind::Tab || event.kind == Kind::BackTab) {
        FormKeys::MoveFocus(*focused, event.kind == Kind::Tab ? 1 : -1);
        return;
    }
    if (event.kind == Kind::Enter) {
        // The edit ends first: its checks may enable the form's button, or take the field away.
        runtime::Handle<InputField> field(focused);
        focused->HandleTextInput(event);
        if (InputField* ended = field.Get()) FormKeys::PressDefault(*ended);
        return;
    }
    focused->HandleTextInput(event);
}

bool EventSystem::KeyboardRequested() { return InputField::Focused() != nullptr; }

} // namespace platform::ui
