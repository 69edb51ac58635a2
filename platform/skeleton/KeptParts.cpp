#include "platform/skeleton/KeptParts.h"

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"

#include <cairo.h>
#include <cmath>
#include <stdexcept>

namespace platform::skeleton {

namespace {

// How far (in each coefficient) a part may turn or scale from its kept drawing and still be
// resampled from it; the idle motions (a few degrees, a few per cent) stay well inside.
constexpr double NEAR = 0.1;
// Poses in a row drawn directly before a part is kept anew where it now stands: a blink passes,
// an arm raised for a while is kept raised.
constexpr int KEEP_AFTER = 8;
// Kept drawings have this many pixels to a device pixel each way, so that resampling them at a
// fraction of a pixel keeps edges as sharp as drawing them.
constexpr double OVERSAMPLE = 2;
// A larger part (a figure drawn across a huge window) is drawn directly.
constexpr double MAX_PIXELS = 1024.0 * 1024.0;

render::Affine CurrentMatrix(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

bool Near(const render::Affine& a) {
    return std::abs(a.xx - 1) <= NEAR && std::abs(a.yy - 1) <= NEAR && std::abs(a.xy) <= NEAR &&
           std::abs(a.yx) <= NEAR;
}

} // namespace

struct KeptParts::Part {
    std::unique_ptr<render::Surface> surface;
    render::Affine drawn; // part space to the kept surface's pixels
    render::Color color;  // opaque
    int misses = 0;
};

KeptParts::KeptParts() = default;
KeptParts::~KeptParts() = default;

void KeptParts::Clear() {
    parts.clear();
    figure = nullptr;
}

bool KeptParts::Begin(const FigureData& newFigure, const render::Painter& painter,
                      const render::Affine& fit) {
    const render::Affine device = CurrentMatrix(painter.Native()) * fit;
    const double newScale = std::sqrt(std::abs(device.xx * device.yy - device.xy * device.yx));
    if (figure == &newFigure && scale == newScale)
        return true;
    // A figure growing or shrinking pose after pose would be kept anew every time: it is drawn
    // directly until its scale rests.
    const bool resized = figure == &newFigure;
    Clear();
    figure = &newFigure;
    scale = newScale;
    return !resized;
}

void KeptParts::Draw(render::Painter& painter, size_t index, const render::Affine& m, render::Color color,
                     const render::Rect& ink,
                     const std::function<void(render::Painter&, render::Color)>& draw) {
    const float partAlpha = color.a;
    const float alpha = partAlpha * painter.Alpha();
    color.a = 1;
    if (alpha <= 0)
        return;
    cairo_t* cr = painter.Native();
    const render::Affine toDevice = CurrentMatrix(cr);
    const render::Affine device = toDevice * m;
    // A bone scaled to nothing hides its parts.
    if (std::abs(device.xx * device.yy - device.xy * device.yx) < 1e-12)
        return;
    auto drawDirectly = [&] {
        painter.Save();
        painter.Transform(m);
        painter.MultiplyAlpha(partAlpha);
        draw(painter, color);
        painter.Restore();
    };

    if (parts.size() <= index)
        parts.resize(index + 1);
    Part& part = parts[index];
    const render::Affine unscale = render::Affine::Scaling(1 / OVERSAMPLE, 1 / OVERSAMPLE);
    bool near = part.surface && Near(unscale * part.drawn * device.Inverted());
    bool fresh = !part.surface || part.color != color || (!near && ++part.misses > KEEP_AFTER);
    if (!fresh && !near)
        return drawDirectly();
    part.misses = 0;
    if (fresh) {
        const render::Rect box = (render::Affine::Scaling(OVERSAMPLE, OVERSAMPLE) * toDevice).Bounds(ink);
        const double left = std::floor(box.x) - 1, top = std::floor(box.y) - 1;
        double width = std::ceil(box.Right()) + 1 - left, height = std::ceil(box.Bottom()) + 1 - top;
        if (!std::isfinite(width * height) || width < 1 || height < 1 || width * height > MAX_PIXELS) {
            part = {};
            return drawDirectly();
        }
        std::unique_ptr<render::Surface> surface;
        try {
            surface = std::make_unique<render::Surface>(static_cast<int>(width), static_cast<int>(height),
                                                        static_cast<int>(width), static_cast<int>(height));
        } catch (const std::exception&) {
            part = {};
            return drawDirectly();
        }
        part.drawn = render::Affine::Translation(-left, -top) *
                     render::Affine::Scaling(OVERSAMPLE, OVERSAMPLE) * device;
        {
            render::Painter kept(*surface);
            kept.SetMatrix(part.drawn);
            draw(kept, color);
        }
        part.surface = std::move(surface);
        part.color = color;
        ++drawings;
    }

    const render::Affine toKept = part.drawn * m.Inverted();
    cairo_save(cr);
    cairo_rectangle(cr, ink.x, ink.y, ink.width, ink.height);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part.surface->Native());
    cairo_matrix_t matrix{toKept.xx, toKept.yx, toKept.xy, toKept.yy, toKept.x0, toKept.y0};
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

} // namespace platform::skeleton
