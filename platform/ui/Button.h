#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <string>

namespace platform::ui {

// A tappable button, registered (from construction to destruction) under a category and a name
// so that code and the headless driver can find it with UIRegistry::FindButtons.
class Button : public Selectable {
public:
    Button();
    ~Button() override;

    const std::string& Category() const { return category; }
    const std::string& Name() const { return name; }
    void SetCategoryAndName(std::string newCategory, std::string newName);

    UIEvent<>& OnClick() { return onClick; }
    int AddListener(std::function<void()> handler) { return onClick.AddListener(std::move(handler)); }
    bool RemoveListener(int id) { return onClick.RemoveListener(id); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }
    // Runs the click handlers now, whether or not the button is tappable (a simulated click).
    void Invoke() { onClick.Invoke(); }

    void OnTap() override { Invoke(); }

    // The form's primary action: Enter in the form's last field presses it (FormKeys).
    void SetFormDefault(bool value) { formDefault = value; }
    bool IsFormDefault() const { return formDefault; }

private:
    bool formDefault = false;
    std::string category;
    std::string name;
    UIEvent<> onClick;
};

} // namespace platform::ui
