#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace foundation {

// The base of a recycling-list cell: the list positions it by its edges and binds it to an item
// through UpdateContent. Edges are in the content rectangle's local units; writing one sets the
// other coordinate of the anchored position to 0.
template <class T> class BaseCell : public platform::runtime::Component {
public:
    // Shows the item; the list calls it whenever it binds the cell.
    virtual void UpdateContent(const T& item) = 0;

    float Width() const { return Rect().SizeDelta().x; }
    void SetWidth(float value) { Rect().SetSizeDelta({value, Rect().SizeDelta().y}); }
    float Height() const { return Rect().SizeDelta().y; }
    void SetHeight(float value) { Rect().SetSizeDelta({Rect().SizeDelta().x, value}); }
    float Left() const { return Rect().AnchoredPosition().x + Corner(BOTTOM_LEFT).x; }
    void SetLeft(float value) { Rect().SetAnchoredPosition({value - Corner(BOTTOM_LEFT).x, 0}); }
    float Top() const { return Rect().AnchoredPosition().y + Corner(TOP_LEFT).y; }
    void SetTop(float value) { Rect().SetAnchoredPosition({0, value - Corner(TOP_LEFT).y}); }
    float Right() const { return Rect().AnchoredPosition().x + Corner(TOP_RIGHT).x; }
    void SetRight(float value) { Rect().SetAnchoredPosition({value - Corner(TOP_RIGHT).x, 0}); }
    float Bottom() const { return Rect().AnchoredPosition().y + Corner(BOTTOM_RIGHT).y; }
    void SetBottom(float value) { Rect().SetAnchoredPosition({0, value - Corner(BOTTOM_RIGHT).y}); }

    void SetAnchors(platform::runtime::Vector2 min, platform::runtime::Vector2 max) { Rect().SetAnchors(min, max); }
    void SetOffsetVertical(float top, float bottom) {
        Rect().SetOffsetMin({Rect().OffsetMin().x, bottom});
        Rect().SetOffsetMax({Rect().OffsetMax().x, -top});
    }
    void SetOffsetHorizontal(float left, float right) {
        Rect().SetOffsetMin({left, Rect().OffsetMin().y});
        Rect().SetOffsetMax({-right, Rect().OffsetMax().y});
    }

    platform::ui::RectTransform& Rect() const { return platform::ui::RectTransform::Of(GetSceneObject()); }

    // The index of the item shown; -1 until first bound.
    int dataIndex = -1;

private:
    enum CornerIndex { BOTTOM_LEFT = 0, TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_RIGHT = 3 };
    platform::runtime::Vector2 Corner(CornerIndex index) const { return Rect().GetLocalCorners()[index]; }
};

} // namespace foundation
