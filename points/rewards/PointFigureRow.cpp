/*
 * Measures the sign, figure and unit and places them side by side as one centred group. LateUpdate
 * checks the figure's text each frame and calls Layout only when it differs from the text last
 * laid out.
 */
#include "points/rewards/PointFigureRow.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace points {

using platform::ui::RectTransform;
using platform::ui::Text;

namespace {

// A missing, empty or inactive text counts as 0 wide, which also makes Layout leave out its gap.
float Width(Text* text) {
    if (!text || text->GetText().empty() || !text->GetSceneObject().ActiveSelf()) return 0;
    return text->PreferredSize().x;
}

// Puts text's box, as wide as its text, with its left edge at x from the row's centre.
void PlaceAt(Text* text, float x, float width) {
    if (!text) return;
    RectTransform& rect = RectTransform::Of(text->GetSceneObject());
    rect.SetSizeDelta({width + 4, rect.SizeDelta().y});
    rect.SetAnchoredPosition({x + width / 2, rect.AnchoredPosition().y});
}

} // namespace

void PointFigureRow::LateUpdate() {
    if (!figure) return;
    // done forces the first layout even when the figure is empty and so equals the initial
    // laidOut. A change of only the sign or unit is not noticed here and needs a call to Layout.
    if (done && figure->GetText() == laidOut) return;
    Layout();
}

void PointFigureRow::Layout() {
    if (!figure) return;
    laidOut = figure->GetText();
    done = true;
    const float signWidth = Width(sign.Get());
    const float figureWidth = Width(figure.Get());
    const float unitWidth = Width(unit.Get());
    const float total = (signWidth > 0 ? signWidth + SIGN_GAP : 0) + figureWidth + (unitWidth > 0 ? UNIT_GAP + unitWidth : 0);
    const float boxWidth = RectTransform::Of(GetSceneObject()).SizeDelta().x;
    // Half the free space goes on each side of the group, right of the inset. Box 300, inset 40
    // and widths 10, 80 and 30 give total 130 and x = -150 + 40 + 65 = -45; the figure then starts
    // at -33 and the unit at 55, ending at 85.
    float x = -boxWidth / 2 + inset + (boxWidth - inset - total) / 2;
    if (signWidth > 0) {
        PlaceAt(sign.Get(), x, signWidth);
        x += signWidth + SIGN_GAP;
    }
    PlaceAt(figure.Get(), x, figureWidth);
    x += figureWidth + UNIT_GAP;
    if (unitWidth > 0) PlaceAt(unit.Get(), x, unitWidth);
}

} // namespace points
