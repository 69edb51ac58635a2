#pragma once

#include "platform/ui/Graphic.h"

namespace platform::render {

class Painter;

// A graphic of a layer above this one that draws itself: the renderer hands it the painter in
// its rect's frame (top-left corner at the origin, y down) and the alpha it is drawn with (its
// colour's alpha times the CanvasGroups'). Not a raycast target unless asked.
class PaintedGraphic : public ui::Graphic {
public:
    virtual void Paint(Painter& painter, float width, float height, float alpha) const = 0;

protected:
    PaintedGraphic() : ui::Graphic(false) {}
};

} // namespace platform::render
