/*
 * Moves focus between a form's fields and presses its default button from the keyboard. Both entry
 * points find the form around the given field, then gather its usable fields in on-screen reading
 * order. The lists are rebuilt on each key press, so fields that were enabled, hidden or moved
 * since the last one are taken into account.
 */
#include "platform/ui/FormKeys.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ui {

using runtime::SceneObject;

namespace {

const SceneObject& FormOf(const InputField& field) {
    if (const UIView* view = field.GetSceneObject().GetComponentInParent<UIView>()) return view->GetSceneObject();
    const SceneObject* root = &field.GetSceneObject();
    while (root->Parent()) root = root->Parent();
    return *root;
}

// A field that waits disabled for a tap takes it through a button on it, which switches it on.
Button* TapAreaOf(const InputField& field) {
    // The first tappable button in the field's subtree stands in for the field.
    for (Button* button : field.GetSceneObject().GetComponentsInChildren<Button>()) {
        if (button->IsTappable()) return button;
    }
    return nullptr;
}

bool TakesTap(const InputField& field) { return field.IsTappable() || TapAreaOf(field) != nullptr; }

// The T under form that counts, in reading order.
template <class T> std::vector<T*> InReadingOrder(const SceneObject& form, bool (*counts)(const T&)) {
    std::vector<T*> found;
    for (T* item : form.GetComponentsInChildren<T>()) {
        if (counts(*item)) found.push_back(item);
    }
    // Screen y grows downwards, so the smaller y comes first. Two items 80 high with tops at 300
    // and 330 differ by less than 40 and count as one row, which x then orders.
    std::stable_sort(found.begin(), found.end(), [](T* a, T* b) {
        Rect ra = RectTransform::Of(a->GetSceneObject()).GetScreenRect();
        Rect rb = RectTransform::Of(b->GetSceneObject()).GetScreenRect();
        // Items on one row share a line give or take half an item.
        if (std::abs(ra.y - rb.y) > std::min(ra.height, rb.height) / 2) return ra.y < rb.y;
        return ra.x < rb.x;
    });
    return found;
}

std::vector<InputField*> FieldsOf(const SceneObject& form) { return InReadingOrder<InputField>(form, TakesTap); }

void Focus(InputField& field) {
    if (field.IsTappable()) {
        field.ActivateInputField();
    } else if (Button* area = TapAreaOf(field)) {
        area->OnTap();
    }
}

} // namespace

void FormKeys::MoveFocus(InputField& focused, int step) {
    std::vector<InputField*> fields = FieldsOf(FormOf(focused));
    auto at = std::find(fields.begin(), fields.end(), &focused);
    // With no other field to go to, or when the given field takes no tap itself, the focus stays
    // where it is.
    if (fields.size() < 2 || at == fields.end()) return;
    const int count = static_cast<int>(fields.size());
    const int index = static_cast<int>(at - fields.begin());
    // Adding count before the second remainder keeps the index non-negative: from index 0 of 3
    // with step -1, (-1 + 3) % 3 gives 2, the last field.
    InputField* next = fields[static_cast<size_t>(((index + step) % count + count) % count)];
    focused.DeactivateInputField();
    Focus(*next);
}

bool FormKeys::PressDefault(InputField& focused) {
    const SceneObject& form = FormOf(focused);
    std::vector<InputField*> fields = FieldsOf(form);
    // The field's edit may already have ended by now; it only has to be still the last one that
    // takes a tap.
    if (fields.empty() || fields.back() != &focused) return false;
    std::vector<Button*> buttons =
        InReadingOrder<Button>(form, [](const Button& button) { return button.IsFormDefault() && button.IsTappable(); });
    if (buttons.empty()) return false;
    buttons.front()->OnTap();
    return true;
}

} // namespace platform::ui
