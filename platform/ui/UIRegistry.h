#pragma once

#include <string_view>
#include <vector>

namespace platform::ui {

class Button;
class UIView;

// Every live view and button of the process, in creation order, found by category and name
// (exact, case-sensitive). Inactive ones are included (a hidden view is inactive), ones waiting
// to be destroyed are not. Main thread only.
class UIRegistry {
public:
    static std::vector<UIView*> FindViews(std::string_view category, std::string_view name);
    static std::vector<Button*> FindButtons(std::string_view category, std::string_view name);
    // The first match, or nullptr.
    static UIView* FindView(std::string_view category, std::string_view name);
    static Button* FindButton(std::string_view category, std::string_view name);
    static std::vector<UIView*> Views();
    static std::vector<Button*> Buttons();

private:
    friend class Button;
    friend class UIView;
    static void Add(UIView& view);
    static void Remove(UIView& view);
    static void Add(Button& button);
    static void Remove(Button& button);
};

} // namespace platform::ui
