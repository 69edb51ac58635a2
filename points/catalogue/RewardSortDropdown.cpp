/*
 * Builds a button for each label inside the option list and keeps the caption, the filled row and
 * the list's visibility in step with one selected index. A press on a row goes through Choose,
 * which selects, closes and then reports, while a selection set from code stops short of the
 * report. Labels and rows share their numbering, so a row's position is the value reported.
 */
#include "points/catalogue/RewardSortDropdown.h"

#include "foundation/theme/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace points {

using foundation::Theme;

void RewardSortDropdown::SetOptions(const std::vector<std::string>& labels, const std::string& category,
                                    const std::string& name) {
    // Stored before the list check, so that even without a list object a later selection can still
    // write the caption.
    options = labels;
    if (!optionList) {
        return;
    }
    constexpr float ROW = 96;
    for (size_t i = 0; i < labels.size(); ++i) {
        auto& row = Theme::PillButton(*optionList.Get(), name + std::to_string(i), category, labels[i],
                                      Theme::ButtonRole::Secondary, 560.0f, Theme::Vector2{0, -float(i) * (ROW + Theme::SPACE_XS)});
        auto& rect = platform::ui::RectTransform::Of(row.GetSceneObject());
        // Anchors and pivot at the top centre make the negative y offset count down from the
        // list's top edge: row 2 starts 2 * (96 + SPACE_XS) below it.
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        const int index = int(i);
        row.AddListener([this, index] { Choose(index); });
        rows.emplace_back(&row.GetSceneObject());
    }
    if (captionButton) {
        captionButton->AddListener([this] { SetOpen(!isOpen); });
    }
    // A value selected before the labels arrived, say 2, was stored but had no caption or row to
    // show it; this applies it now.
    SetValueWithoutNotify(value);
    SetOpen(false);
}

void RewardSortDropdown::SetValueWithoutNotify(int index) {
    value = index;
    // An index outside the options is still stored, but the caption keeps its text and no row is
    // filled.
    if (captionText && index >= 0 && index < int(options.size())) captionText->SetText(options[size_t(index)] + "  ▾");
    // The current order is the filled row, as a selected tab is.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]) MarkRow(*rows[i].Get(), int(i) == index);
    }
}

void RewardSortDropdown::MarkRow(platform::runtime::SceneObject& row, bool current) {
    if (auto* fill = row.GetComponent<platform::ui::Image>()) fill->SetColor(current ? Theme::PRIMARY : Theme::SECONDARY_BUTTON);
    if (platform::runtime::SceneObject* label = row.FindChild("Label")) {
        if (auto* text = label->GetComponent<platform::ui::Text>()) {
            text->SetColor(current ? Theme::ON_PRIMARY : Theme::PRIMARY);
            text->SetBold(current);
        }
    }
}

void RewardSortDropdown::SetOpen(bool open) {
    isOpen = open;
    if (optionList) optionList->SetActive(open);
}

void RewardSortDropdown::Choose(int index) {
    // Value and IsOpen are already up to date when the callback runs. Choosing the current row
    // again reports too.
    SetValueWithoutNotify(index);
    SetOpen(false);
    if (onValueChanged) onValueChanged(index);
}

} // namespace points
