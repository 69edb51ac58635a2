#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
class Text;
}

namespace points {

// A drop-down list: a button that shows the selected option and opens the list of options;
// choosing one closes the list and reports its index.
class RewardSortDropdown : public platform::runtime::Component {
public:
    // One option button per label, under category/name + index; the list starts closed.
    void SetOptions(const std::vector<std::string>& labels, const std::string& category, const std::string& name);
    // Selects without reporting.
    void SetValueWithoutNotify(int index);
    int Value() const { return value; }
    void SetOpen(bool open);
    bool IsOpen() const { return isOpen; }

    std::function<void(int index)> onValueChanged;

    // Scene settings: the button that opens the list, its caption, and the list's object.
    platform::runtime::Handle<platform::ui::Button> captionButton;
    platform::runtime::Handle<platform::ui::Text> captionText;
    platform::runtime::Handle<platform::runtime::SceneObject> optionList;

private:
    void Choose(int index);
    static void MarkRow(platform::runtime::SceneObject& row, bool current);

    std::vector<std::string> options;
    std::vector<platform::runtime::Handle<platform::runtime::SceneObject>> rows;
    int value = 0;
    bool isOpen = false;
};

} // namespace points
