/*
 * Stacks the named children of the detail content in one column, then sizes the content, card and
 * shadow to the height used. Fit walks a fixed list of names; Place measures each child through
 * Height, positions it and returns its height, by which Fit moves the running y down. Offsets are
 * negated because y counts downwards here, while anchored positions grow upwards.
 */
#include "points/redeem/RewardDetailLayout.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace points {

using platform::runtime::SceneObject;
using platform::ui::RectTransform;

namespace {

// A text needs the height of its wrapped lines, or 0 when empty so that Fit gives it no row. Other
// objects keep the height they already have.
float Height(SceneObject& object) {
    if (auto* text = object.GetComponent<platform::ui::Text>()) {
        return text->GetText().empty() ? 0 : text->PreferredSize().y;
    }
    return RectTransform::Of(object).SizeDelta().y;
}

// Puts a top-left pinned child at y from the top, as tall as it needs; gives its height.
float Place(SceneObject& object, float y) {
    const float height = Height(object);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
    return height;
}

void Resize(SceneObject* object, float height) {
    if (!object) return;
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

} // namespace

float RewardDetailLayout::Fit(SceneObject& content) {
    struct Step {
        const char* name;
        float gapAfter;
    };
    // The period sits beside the cost on one row, so it follows the pill's place.
    const Step steps[] = {{"Thumbnail", ROW_GAP},          {"Title", ROW_GAP / 2},  {"PointPill", SECTION_GAP},
                          {"StatusBadge", SECTION_GAP},    {"DescriptionHeader", LABEL_GAP},
                          {"Description", SECTION_GAP},    {"ConditionHeader", LABEL_GAP},
                          {"Condition", SECTION_GAP},      {"Remark", 0}};
    float y = PADDING;
    float lastGap = 0;
    for (const Step& step : steps) {
        SceneObject* object = content.FindChild(step.name);
        // A missing or hidden child takes neither height nor gap, so the rows below close up, as
        // they do without the status badge.
        if (!object || !object->ActiveSelf()) continue;
        const float height = Place(*object, y);
        if (height <= 0) continue;
        if (std::string(step.name) == "PointPill") {
            if (SceneObject* period = content.FindChild("Period")) {
                RectTransform& rect = RectTransform::Of(*period);
                // Centres the period on the pill's row: with y at 300, a pill 60 high and a period
                // 40 high, it goes to -(300 + 10) = -310.
                rect.SetAnchoredPosition({rect.AnchoredPosition().x, -(y + (height - rect.SizeDelta().y) / 2)});
            }
        }
        y += height + step.gapAfter;
        lastGap = step.gapAfter;
    }
    // The gap after the last row is swapped for the bottom padding. A lone title 100 high leaves y
    // at 32 + 100 + 12 = 144, so the total is 144 - 12 + 32 = 164.
    const float total = y - lastGap + PADDING;
    Resize(&content, total);
    if (SceneObject* card = content.FindChild("Card")) Resize(card, total);
    if (SceneObject* shadow = content.FindChild("CardShadow")) {
        // The shadow is given the same excess in height as it has in width: 640 wide against a
        // content of 600 makes it 40 taller than the card.
        const float spread = RectTransform::Of(*shadow).SizeDelta().x - RectTransform::Of(content).SizeDelta().x;
        Resize(shadow, total + spread);
    }
    return total;
}

} // namespace points
