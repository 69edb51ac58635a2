#pragma once

#include <cstdint>

#include "platform/render/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform::render {

class Painter;

// A graphic of a layer above this one that draws itself: the renderer hands it the painter in
// its rect's frame (top-left corner at the origin, y down) and the alpha it is drawn with (its
// colour's alpha times the CanvasGroups'). Not a raycast target unless asked.
class PaintedGraphic : public ui::Graphic {
public:
    virtual void Paint(Painter& painter, float width, float height, float alpha) const = 0;

    // Where Paint may put ink, in the same frame; false when it cannot say, and then any change
    // on the screen draws the whole frame. A graphic that answers true also keeps PaintVersion.
    virtual bool PaintBounds(float width, float height, Rect& bounds) const {
        (void)width, (void)height, (void)bounds;
        return false;
    }
    // Changes whenever the picture Paint makes would change, its size, colour and alpha aside.
    virtual uint64_t PaintVersion() const { return 0; }

protected:
    PaintedGraphic() : ui::Graphic(false) {}
};

} // namespace platform::render
