/*
 * Remembers the latest check result of each followed field and shows or hides its error line as
 * results arrive. Follow stores what ShowHoldingBack and IsValid read later.
 */
#include "foundation/input/FormErrorLines.h"

#include "foundation/input/RegistField.h"
#include "platform/runtime/Component.h"

namespace foundation {

void FormErrorLines::Follow(platform::runtime::Handle<RegistField> field, const platform::rx::Observable<bool>& validity,
                            platform::runtime::Component& owner) {
    // Shared by the list and the subscription, so the callback's line stays valid when the vector
    // grows or this object goes first.
    auto line = std::make_shared<Line>(Line{field, true});
    lines.push_back(line);
    validity
        .Subscribe([line](bool isValid) {
            line->valid = isValid;
            if (line->field) {
                line->field->ShowErrorText(isValid);
            }
        })
        .AddTo(owner);
}

void FormErrorLines::ShowHoldingBack() const {
    for (const auto& line : lines) {
        if (!line->valid && line->field) {
            line->field->ShowErrorText(false);
        }
    }
}

bool FormErrorLines::IsValid(const RegistField* field) const {
    for (const auto& line : lines) {
        if (line->field.Get() == field) {
            return line->valid;
        }
    }
    return true;
}

} // namespace foundation
