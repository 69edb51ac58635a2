/*
 * Records an outline as a list of segments that a Painter replays later. The basic verbs append
 * one segment each and return the path, so calls can be chained. The shape methods are built from
 * those verbs and append a closed sub-path after whatever is already recorded.
 */
#include "platform/render/Path.h"

#include <algorithm>

namespace platform::render {

namespace {

// Control-point distance for a quarter circle drawn as one cubic Bézier.
constexpr float KAPPA = 0.5522847498f;

} // namespace

Path& Path::MoveTo(Point p) {
    segments.push_back({Verb::MoveTo, {p, {}, {}}});
    return *this;
}

Path& Path::LineTo(Point p) {
    segments.push_back({Verb::LineTo, {p, {}, {}}});
    return *this;
}

Path& Path::CurveTo(Point control1, Point control2, Point end) {
    segments.push_back({Verb::CurveTo, {control1, control2, end}});
    return *this;
}

Path& Path::Close() {
    segments.push_back({Verb::Close, {}});
    return *this;
}

Path& Path::AddRect(const Rect& r) {
    return MoveTo({r.x, r.y}).LineTo({r.Right(), r.y}).LineTo({r.Right(), r.Bottom()}).LineTo({r.x, r.Bottom()}).Close();
}

Path& Path::AddRoundedRect(const Rect& r, const CornerRadii& radii) {
    // No radius may pass half the shorter side, so that neighbouring corners cannot overlap: in a
    // 100 x 40 rect a radius of 30 becomes 20. A negative size gives a limit of 0, which keeps the
    // range for std::clamp valid.
    float limit = std::max(0.0f, std::min(r.width, r.height) * 0.5f);
    auto clamp = [limit](float v) { return std::clamp(v, 0.0f, limit); };
    float tl = clamp(radii.topLeft), tr = clamp(radii.topRight);
    float br = clamp(radii.bottomRight), bl = clamp(radii.bottomLeft);
    float l = r.x, t = r.y, rt = r.Right(), b = r.Bottom();
    // Runs clockwise on screen from the end of the top-left corner. A corner of radius 0 gets no
    // curve, and the two edges simply meet there.
    MoveTo({l + tl, t});
    LineTo({rt - tr, t});
    if (tr > 0) CurveTo({rt - tr + tr * KAPPA, t}, {rt, t + tr - tr * KAPPA}, {rt, t + tr});
    LineTo({rt, b - br});
    if (br > 0) CurveTo({rt, b - br + br * KAPPA}, {rt - br + br * KAPPA, b}, {rt - br, b});
    LineTo({l + bl, b});
    if (bl > 0) CurveTo({l + bl - bl * KAPPA, b}, {l, b - bl + bl * KAPPA}, {l, b - bl});
    LineTo({l, t + tl});
    if (tl > 0) CurveTo({l, t + tl - tl * KAPPA}, {l + tl - tl * KAPPA, t}, {l + tl, t});
    return Close();
}

Path& Path::AddEllipse(const Rect& r) {
    float rx = r.width * 0.5f, ry = r.height * 0.5f;
    float cx = r.x + rx, cy = r.y + ry;
    float kx = rx * KAPPA, ky = ry * KAPPA;
    // Four quarter curves from the rightmost point through bottom, left and top, each starting
    // where the one before ended.
    MoveTo({cx + rx, cy});
    CurveTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    CurveTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    CurveTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    CurveTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    return Close();
}

} // namespace platform::render
