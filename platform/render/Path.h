#pragma once

#include <vector>

#include "platform/render/CornerRadii.h"
#include "platform/render/Point.h"
#include "platform/render/Rect.h"

namespace platform::render {

// A vector outline in logical units, recorded once and filled or stroked by a Painter.
class Path {
public:
    enum class Verb { MoveTo, LineTo, CurveTo, Close };
    struct Segment {
        Verb verb = Verb::MoveTo;
        Point points[3];
    };

    Path& MoveTo(Point p);
    Path& LineTo(Point p);
    Path& CurveTo(Point control1, Point control2, Point end); // cubic Bézier
    Path& Close();
    // Closed sub-paths for the common shapes.
    Path& AddRect(const Rect& rect);
    Path& AddRoundedRect(const Rect& rect, const CornerRadii& radii);
    Path& AddEllipse(const Rect& bounds);

    const std::vector<Segment>& Segments() const { return segments; }
    bool IsEmpty() const { return segments.empty(); }

private:
    std::vector<Segment> segments;
};

} // namespace platform::render
