#include "platform/skeleton/FigurePainter.h"

#include "platform/render/Painter.h"
#include "platform/render/StrokeStyle.h"
#include "platform/skeleton/KeptParts.h"

#include <algorithm>
#include <cmath>

namespace platform::skeleton {

namespace {

render::Color Times(const render::Color& a, const render::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Figure space to the painter's: the figure's box fitted into `box`, aspect kept, centred.
render::Affine FitInto(const FigureData& figure, const render::Rect& box) {
    float scale = std::min(box.width / figure.width, box.height / figure.height);
    return render::Affine::Translation(box.x + (box.width - figure.width * scale) * 0.5f,
                                       box.y + (box.height - figure.height * scale) * 0.5f) *
           render::Affine::Scaling(scale, scale);
}

// The box of one part's outline drawn through `m`, its stroke included; false when it has no
// finite point. A curve stays inside its control points, so they bound the outline.
bool PartBox(const PartData& part, const render::Affine& m, float& left, float& top, float& right, float& bottom) {
    float pad = part.stroke ? part.strokeWidth * 0.5f *
                                  static_cast<float>(std::max(std::abs(m.xx) + std::abs(m.xy), std::abs(m.yx) + std::abs(m.yy)))
                            : 0.0f;
    bool any = false;
    for (const render::Path::Segment& segment : part.outline.Segments()) {
        int count = segment.verb == render::Path::Verb::CurveTo ? 3 : segment.verb == render::Path::Verb::Close ? 0 : 1;
        for (int k = 0; k < count; ++k) {
            render::Point p = m.Apply(segment.points[k]);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            if (!any) left = right = p.x, top = bottom = p.y, any = true;
            left = std::min(left, p.x - pad), right = std::max(right, p.x + pad);
            top = std::min(top, p.y - pad), bottom = std::max(bottom, p.y + pad);
        }
    }
    return any;
}

// A part's fill and stroke in an opaque `color`, through the painter's transform.
void DrawPart(render::Painter& painter, const PartData& part, const render::Color& color) {
    if (const auto& g = part.gradient) {
        painter.FillPath(part.outline, render::LinearGradient::Vertical(g->topY, g->bottomY, Times(g->top, color),
                                                                        Times(g->bottom, color)));
    } else if (part.fill) {
        painter.FillPath(part.outline, Times(*part.fill, color));
    }
    if (part.stroke) painter.StrokePath(part.outline, Times(*part.stroke, color), render::StrokeStyle{part.strokeWidth});
}

// A pixel of antialiasing around every part.
constexpr float AA = 1.0f;

} // namespace

void FigurePainter::Draw(render::Painter& painter, const FigureData& figure, const FigurePose& pose,
                         const render::Rect& box, render::Color tint, KeptParts* kept) {
    if (tint.a <= 0 || box.IsEmpty() || pose.PartColors().size() != figure.parts.size()) return;
    render::Affine fit = FitInto(figure, box);
    if (kept && !kept->Begin(figure, painter, fit)) kept = nullptr;
    std::vector<render::Affine> world = pose.WorldTransforms(figure);
    // A part wholly outside the clip (a small area drawn again) is not drawn at all.
    const render::Rect clip = painter.ClipBox();
    for (size_t i = 0; i < figure.parts.size(); ++i) {
        const PartData& part = figure.parts[i];
        render::Color color = Times(pose.PartColors()[i], tint);
        if (color.a <= 0 || part.bone < 0 || static_cast<size_t>(part.bone) >= world.size()) continue;
        if (!part.fill && !part.gradient && !part.stroke) continue;
        float left = 0, top = 0, right = 0, bottom = 0;
        if (!PartBox(part, fit * world[static_cast<size_t>(part.bone)], left, top, right, bottom) ||
            right + AA <= clip.x || left - AA >= clip.Right() || bottom + AA <= clip.y || top - AA >= clip.Bottom()) {
            continue;
        }
        const render::Affine m = fit * world[static_cast<size_t>(part.bone)];
        // A translucent part's fill and stroke blend one by one, not as one copy.
        if (kept && (color.a * painter.Alpha() >= 1 || !part.stroke || (!part.fill && !part.gradient))) {
            kept->Draw(painter, i, m, color, {left - AA, top - AA, right - left + 2 * AA, bottom - top + 2 * AA},
                       [&part](render::Painter& target, render::Color opaque) { DrawPart(target, part, opaque); });
            continue;
        }
        painter.Save();
        // A bone scaled to nothing hides its parts until the Restore.
        painter.Transform(m);
        painter.MultiplyAlpha(color.a);
        color.a = 1;
        DrawPart(painter, part, color);
        painter.Restore();
    }
}

render::Rect FigurePainter::Bounds(const FigureData& figure, const FigurePose& pose, const render::Rect& box,
                                   render::Color tint) {
    if (tint.a <= 0 || box.IsEmpty() || pose.PartColors().size() != figure.parts.size()) return {};
    render::Affine fit = FitInto(figure, box);
    std::vector<render::Affine> world = pose.WorldTransforms(figure);
    float left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (size_t i = 0; i < figure.parts.size(); ++i) {
        const PartData& part = figure.parts[i];
        if (pose.PartColors()[i].a * tint.a <= 0 || part.bone < 0 || static_cast<size_t>(part.bone) >= world.size()) continue;
        if (!part.fill && !part.gradient && !part.stroke) continue;
        float l = 0, t = 0, r = 0, b = 0;
        if (!PartBox(part, fit * world[static_cast<size_t>(part.bone)], l, t, r, b)) continue;
        if (!any) left = l, top = t, right = r, bottom = b, any = true;
        left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
    }
    if (!any) return {};
    return {left - AA, top - AA, right - left + 2 * AA, bottom - top + 2 * AA};
}

} // namespace platform::skeleton
