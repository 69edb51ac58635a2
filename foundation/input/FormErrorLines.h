#pragma once

#include "platform/runtime/Handle.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <vector>

namespace platform::runtime {
class Component;
}

namespace foundation {

class RegistField;

// The error lines of a form's checked fields: each line follows its field's latest check, and
// ShowHoldingBack brings up the line of every field whose latest check failed, which is what a
// tap on the form's disabled button asks for. A field not checked yet counts as valid.
class FormErrorLines {
public:
    // For as long as owner lives.
    void Follow(platform::runtime::Handle<RegistField> field, const platform::rx::Observable<bool>& validity,
                platform::runtime::Component& owner);
    void ShowHoldingBack() const;
    bool IsValid(const RegistField* field) const;

private:
    struct Line {
        platform::runtime::Handle<RegistField> field;
        bool valid = true;
    };
    std::vector<std::shared_ptr<Line>> lines;
};

} // namespace foundation
