#include "platform/ui/FormKeys.h"

#include "platform/runtime/SceneObject.h"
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

std::vector<InputField*> FieldsOf(const SceneObject& form) {
    std::vector<InputField*> fields;
    for (InputField* field : form.GetComponentsInChildren<InputField>()) {
        if (field->IsTappable()) fields.push_back(field);
    }
    std::stable_sort(fields.begin(), fields.end(), [](InputField* a, InputField* b) {
        Rect ra = RectTransform::Of(a->GetSceneObject()).GetScreenRect();
        Rect rb = RectTransform::Of(b->GetSceneObject()).GetScreenRect();
        // Fields on one row share a line give or take half a field.
        if (std::abs(ra.y - rb.y) > std::min(ra.height, rb.height) / 2) return ra.y < rb.y;
        return ra.x < rb.x;
    });
    return fields;
}

} // namespace

void FormKeys::MoveFocus(InputField& focused, int step) {
    std::vector<InputField*> fields = FieldsOf(FormOf(focused));
    auto at = std::find(fields.begin(), fields.end(), &focused);
    if (fields.size() < 2 || at == fields.end()) return;
    const int count = static_cast<int>(fields.size());
    const int index = static_cast<int>(at - fields.begin());
    InputField* next = fields[static_cast<size_t>(((index + step) % count + count) % count)];
    focused.DeactivateInputField();
    next->ActivateInputField();
}

} // namespace platform::ui
