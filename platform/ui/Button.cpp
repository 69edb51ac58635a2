/*
 * Ties registration to the button's lifetime and bumps UIVersion on each renaming, even when the
 * strings stay the same.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIVersion.h"

namespace platform::ui {

Button::Button() { UIRegistry::Add(*this); }

Button::~Button() { UIRegistry::Remove(*this); }

void Button::SetCategoryAndName(std::string newCategory, std::string newName) {
    category = std::move(newCategory);
    name = std::move(newName);
    UIVersion::Bump();
}

} // namespace platform::ui
