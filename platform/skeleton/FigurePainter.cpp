#include "platform/skeleton/FigurePainter.h"

#include "platform/render/Painter.h"
#include "platform/render/StrokeStyle.h"

#include <algorithm>

namespace platform::skeleton {

namespace {

render::Color Times(const render::Color& a, const render::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

void FigurePainter::Draw(render::Painter& painter, const FigureData& figure, const FigurePose& pose,
                         const render::Rect& box, render::Color tint) {
    if (tint.a <= 0 || box.IsEmpty() || pose.PartColors().size() != figure.parts.size()) return;
    float scale = std::min(box.width / figure.width, box.height / figure.height);
    render::Affine fit = render::Affine::Translation(box.x + (box.width - figure.width * scale) * 0.5f,
                                                     box.y + (box.height - figure.height * scale) * 0.5f) *
                         render::Affine::Scaling(scale, scale);
    std::vector<render::Affine> world = pose.WorldTransforms(figure);
    for (size_t i = 0; i < figure.parts.size(); ++i) {
        const PartData& part = figure.parts[i];
        render::Color color = Times(pose.PartColors()[i], tint);
        if (color.a <= 0 || part.bone < 0 || static_cast<size_t>(part.bone) >= world.size()) continue;
        painter.Save();
        // A bone scaled to nothing hides its parts until the Restore.
        painter.Transform(fit * world[static_cast<size_t>(part.bone)]);
        painter.MultiplyAlpha(color.a);
        color.a = 1;
        if (const auto& g = part.gradient) {
            painter.FillPath(part.outline, render::LinearGradient::Vertical(g->topY, g->bottomY, Times(g->top, color),
                                                                            Times(g->bottom, color)));
        } else if (part.fill) {
            painter.FillPath(part.outline, Times(*part.fill, color));
        }
        if (part.stroke) {
            painter.StrokePath(part.outline, Times(*part.stroke, color), render::StrokeStyle{part.strokeWidth});
        }
        painter.Restore();
    }
}

} // namespace platform::skeleton
