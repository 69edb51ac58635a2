/*
 * Keeps process-wide lists of views and buttons and looks them up by category and name. The lists
 * hold plain pointers that they don't own, so every object added has to be removed before it is
 * gone. Lookups scan the whole list and return fresh vectors, which callers may keep iterating
 * while the registry changes.
 */
#include "platform/ui/UIRegistry.h"

#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"

#include <algorithm>

namespace platform::ui {

namespace {

// Creation order; entries leave in their owner's destructor.
std::vector<UIView*>& AllViews() {
    // Being local to the function, the list is built on first use, whatever the order in which
    // other statics are initialised.
    static std::vector<UIView*> views;
    return views;
}

std::vector<Button*>& AllButtons() {
    static std::vector<Button*> buttons;
    return buttons;
}

template <class T> std::vector<T*> Matching(const std::vector<T*>& all, std::string_view category, std::string_view name) {
    std::vector<T*> found;
    for (T* item : all) {
        // An object waiting for destruction is still listed until its destructor runs, so it is
        // filtered out here.
        if (item->Category() == category && item->Name() == name && !item->IsPendingDestroy()) {
            found.push_back(item);
        }
    }
    return found;
}

template <class T> std::vector<T*> Live(const std::vector<T*>& all) {
    std::vector<T*> found;
    std::copy_if(all.begin(), all.end(), std::back_inserter(found), [](T* item) { return !item->IsPendingDestroy(); });
    return found;
}

} // namespace

std::vector<UIView*> UIRegistry::FindViews(std::string_view category, std::string_view name) {
    return Matching(AllViews(), category, name);
}

std::vector<Button*> UIRegistry::FindButtons(std::string_view category, std::string_view name) {
    return Matching(AllButtons(), category, name);
}

UIView* UIRegistry::FindView(std::string_view category, std::string_view name) {
    auto found = FindViews(category, name);
    // With several matches the one created first wins; with none the result is null.
    return found.empty() ? nullptr : found.front();
}

Button* UIRegistry::FindButton(std::string_view category, std::string_view name) {
    auto found = FindButtons(category, name);
    return found.empty() ? nullptr : found.front();
}

std::vector<UIView*> UIRegistry::Views() { return Live(AllViews()); }
std::vector<Button*> UIRegistry::Buttons() { return Live(AllButtons()); }

void UIRegistry::Add(UIView& view) { AllViews().push_back(&view); }
// Erasing a view that is not listed has no effect.
void UIRegistry::Remove(UIView& view) { std::erase(AllViews(), &view); }
void UIRegistry::Add(Button& button) { AllButtons().push_back(&button); }
void UIRegistry::Remove(Button& button) { std::erase(AllButtons(), &button); }

} // namespace platform::ui
