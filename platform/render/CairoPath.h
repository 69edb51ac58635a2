/*
 * Replays a Path's segments in order as Cairo path calls, under the context's current transform,
 * and leaves filling or stroking to the caller.
 */
#pragma once

#include <cairo.h>

#include "platform/render/Path.h"

namespace platform::render {

// Replaces the context's current path with path.
inline void SetCairoPath(cairo_t* cr, const Path& path) {
    cairo_new_path(cr);
    for (const Path::Segment& s : path.Segments()) {
        switch (s.verb) {
        case Path::Verb::MoveTo: cairo_move_to(cr, s.points[0].x, s.points[0].y); break;
        case Path::Verb::LineTo: cairo_line_to(cr, s.points[0].x, s.points[0].y); break;
        case Path::Verb::CurveTo:
            // Two control points, then the end point; the curve starts at the current point.
            cairo_curve_to(cr, s.points[0].x, s.points[0].y, s.points[1].x, s.points[1].y, s.points[2].x, s.points[2].y);
            break;
        case Path::Verb::Close: cairo_close_path(cr); break;
        }
    }
}

} // namespace platform::render
