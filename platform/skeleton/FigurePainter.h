#pragma once

#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/skeleton/FigureData.h"
#include "platform/skeleton/FigurePose.h"

namespace platform::render {
class Painter;
}

namespace platform::skeleton {

class KeptParts;

// Draws a posed figure with Cairo: its box fitted into `box` (aspect kept, centred), each part
// in its bone's space, coloured by its pose colour times `tint` (alpha included). With `kept`, the
// parts are copied from drawings kept there (see KeptParts).
class FigurePainter {
public:
    static void Draw(render::Painter& painter, const FigureData& figure, const FigurePose& pose, const render::Rect& box,
                     render::Color tint = render::Color::White(), KeptParts* kept = nullptr);
    // The box around every part Draw would show (strokes and a pixel of antialiasing included);
    // empty when nothing shows.
    static render::Rect Bounds(const FigureData& figure, const FigurePose& pose, const render::Rect& box,
                               render::Color tint = render::Color::White());
};

} // namespace platform::skeleton
