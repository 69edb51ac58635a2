/*
 * Describes how a line is stroked: its width, end caps and corner joins.
 */
#pragma once

namespace platform::render {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
    float width = 4.0f;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
};

} // namespace platform::render
