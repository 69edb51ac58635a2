/*
 * Draws shapes, shadows, pictures and text onto a Surface through one Cairo context. The
 * constructor sets the letterbox as base matrix and clips to the canvas, so callers work in
 * logical coordinates; the destructor reports a Cairo error and flushes the surface. Opacity is
 * kept outside Cairo, in alphaStack, which has to move in step with Cairo's own save stack, and
 * drawing multiplies its top value in. Opaque rounded rects and pictures can be drawn once into a
 * kept copy aligned to device pixels, which later calls just lay down again.
 */
#include "platform/render/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/render/CairoPath.h"
#include "platform/render/Image.h"
#include "platform/render/KeptCopies.h"
#include "platform/render/ShadowCache.h"
#include "platform/render/Surface.h"
#include "platform/render/TextLayout.h"

namespace platform::render {

namespace {

constexpr int SHADOW_LAYERS = 4;
// Compared with the rect's own pixels, without the blur margin around them.
constexpr long long MAX_CACHED_SHADOW_PIXELS = 2048LL * 2048LL;
// Larger pictures (a full-screen backdrop at 2 Mpx and more) are drawn directly every time.
constexpr double MAX_COPY_PIXELS = 2048.0 * 1024.0;
// A picture's copy is kept only up to a quarter of that: a large picture (an article's page, a
// news poster) mostly moves by fractions of a pixel while it slides, which no copy serves, and
// three pages' copies would hold megabytes beside their pictures.
constexpr double MAX_PICTURE_COPY_PIXELS = 512.0 * 512.0;

// The order is xx, yx, xy, yy in both directions; exchanging the middle two would turn rotations
// the other way.
cairo_matrix_t ToCairo(const Affine& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }
Affine FromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

// The copy kept under key, else one of w x h device pixels drawn by draw (given a context whose
// matrix is local) and kept; nullptr when no surface could be made.
template <class Draw>
cairo_surface_t* KeptOrDrawn(KeptCopies& kept, const KeptCopies::Key& key, double w, double h,
                             const cairo_matrix_t& local, Draw draw) {
    // A hit skips draw altogether, so whatever draw depends on has to be part of the key.
    if (cairo_surface_t* copy = kept.Find(key)) return copy;
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    // Cairo reports failure through an error surface, not a null pointer, and that too has to be
    // destroyed.
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return nullptr;
    }
    cairo_t* target = cairo_create(copy);
    cairo_set_matrix(target, &local);
    draw(target);
    cairo_destroy(target);
    cairo_surface_flush(copy);
    // The kept set owns the reference from here. It does not evict the entry just added, so the
    // returned pointer holds at least until the next Keep; callers must not destroy it.
    kept.Keep(key, copy);
    return copy;
}

// A copy laid on whole device pixels: nothing is sampled again.
void PaintCopy(cairo_t* cr, cairo_surface_t* copy, double left, double top, double alpha) {
    cairo_save(cr);
    // With the identity matrix, left and top are device pixels. The caller's clip still applies,
    // since Cairo does not move a clip with the matrix.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, copy, left, top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

} // namespace

Painter::Painter(Surface& surface, ShadowCache* shadows)
    : surface(surface), shadows(shadows), cr(cairo_create(surface.Native())) {
    const Letterbox& fit = surface.Fit();
    // The scaling applies first, then the offset: with scale 2 and offset (0, 50), logical (10,
    // 10) lands on (20, 70).
    base = Affine::Translation(fit.offsetX, fit.offsetY) * Affine::Scaling(fit.scale, fit.scale);
    cairo_matrix_t matrix = ToCairo(base);
    cairo_set_matrix(cr, &matrix);
    // Added after the matrix is set, so the rectangle is in logical units and drawing cannot reach
    // the bars.
    cairo_rectangle(cr, 0, 0, surface.LogicalWidth(), surface.LogicalHeight());
    cairo_clip(cr);
}

void Painter::ClipPixels(const Rect& pixels) {
    cairo_matrix_t kept;
    cairo_get_matrix(cr, &kept);
    // The rectangle is meant in device pixels whatever transform is current, so the matrix is set
    // aside and put back. The clip itself remains and can only shrink until a Restore.
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_clip(cr);
    cairo_set_matrix(cr, &kept);
}

Painter::~Painter() {
    // Cairo's error state is lasting, so this one check covers every earlier call; it has to be
    // read before the context is destroyed.
    std::string error = Error();
    if (!error.empty()) std::cerr << "render: drawing failed: " << error << '\n';
    cairo_destroy(cr);
    surface.Flush();
}

void Painter::Save() {
    cairo_save(cr);
    // Starts from the current opacity, so changes up to the matching Restore touch only this copy.
    alphaStack.push_back(alphaStack.back());
}

void Painter::Restore() {
    // The bottom entry belongs to no Save. Popping it would leave no opacity to read, and an
    // unmatched cairo_restore would put the context into an error state.
    if (alphaStack.size() <= 1) {
        std::cerr << "render: Painter::Restore() without a matching Save()\n";
        return;
    }
    alphaStack.pop_back();
    cairo_restore(cr);
}

void Painter::Translate(float dx, float dy) { cairo_translate(cr, dx, dy); }

// Goes through Transform for its singular check, as a factor of 0 is possible here; a translation
// or rotation cannot make the matrix singular.
void Painter::Scale(float sx, float sy) { Transform(Affine::Scaling(sx, sy)); }

void Painter::Rotate(float radians) { cairo_rotate(cr, radians); }

void Painter::Transform(const Affine& m) {
    cairo_matrix_t matrix = ToCairo(m);
    // Inverting overwrites its argument, so the test runs on a copy.
    cairo_matrix_t check = matrix;
    // A singular matrix (a view scaled to 0) would put Cairo in a lasting error state; what it
    // would draw has no area anyway, so draw nothing until the next Restore().
    if (cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS) {
        alphaStack.back() = 0.0f;
        return;
    }
    cairo_transform(cr, &matrix);
}

void Painter::SetMatrix(const Affine& m) {
    // Replaces the whole current matrix instead of adding to it; base goes in front so that m
    // stays in logical coordinates.
    cairo_matrix_t matrix = ToCairo(base * m);
    cairo_matrix_t check = matrix;
    if (cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS) {
        // The opacity stays 0 until the matching Restore, even if a valid matrix is set before
        // that, because MultiplyAlpha can only scale it.
        alphaStack.back() = 0.0f;
        return;
    }
    cairo_set_matrix(cr, &matrix);
}

Affine Painter::Matrix() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // Takes the base off again, so the result can be given back to SetMatrix.
    return base.Inverted() * FromCairo(matrix);
}

// The clamp means nested factors can only dim: 0.5 inside 0.5 gives 0.25, and 2 leaves the value
// as it is.
void Painter::MultiplyAlpha(float factor) { alphaStack.back() *= std::clamp(factor, 0.0f, 1.0f); }

void Painter::ClipRect(const Rect& rect) {
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
}

Rect Painter::ClipBox() const {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Cairo answers in the current user coordinates, so under a rotation this is a bounding box
    // and may be larger than the clip.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1), static_cast<float>(y2 - y1)};
}

void Painter::ClipRoundedRect(const Rect& rect, const CornerRadii& radii) {
    AddPath(Path().AddRoundedRect(rect, radii));
    cairo_clip(cr);
}

void Painter::FillRect(const Rect& rect, const Paint& paint) {
    // Leaves before the rectangle is added: a path that is never filled would stay in the context
    // and join the next one.
    if (Alpha() <= 0.0f) return;
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    SetPaint(paint);
    cairo_fill(cr);
}

void Painter::FillRoundedRect(const Rect& rect, const CornerRadii& radii, const Paint& paint) {
    if (radii.IsZero()) return FillRect(rect, paint);
    FillPath(Path().AddRoundedRect(rect, radii), paint);
}

void Painter::FillRoundedRect(const Rect& rect, const CornerRadii& radii, Color color, KeptCopies& kept) {
    float alpha = Alpha();
    if (alpha <= 0.0f || rect.IsEmpty()) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // One pixel of margin on each side leaves room for antialiased edges: edges at 10.4 and 20.2
    // give left = 9 and w = 22 - 9 = 13.
    double left = std::floor(m.xx * rect.x + m.x0) - 1, top = std::floor(m.yy * rect.y + m.y0) - 1;
    double w = std::ceil(m.xx * rect.Right() + m.x0) + 1 - left, h = std::ceil(m.yy * rect.Bottom() + m.y0) + 1 - top;
    // Only opaque: a translucent fill's coverage and alpha would be rounded twice through a copy.
    if (color.a * alpha < 1.0f || radii.IsZero() || m.xy != 0.0 || m.yx != 0.0 || m.xx <= 0.0 || m.yy <= 0.0 ||
        w * h > MAX_COPY_PIXELS) {
        // The box above is computed from xx and yy alone, so rotated, skewed or mirrored fills
        // have to be drawn directly too.
        FillRoundedRect(rect, radii, Paint(color));
        return;
    }
    // Shifts the drawing so that the copy's corner is its origin, keeping the fraction of a pixel.
    // With rect.x = 0, x0 = 100.25 gives left = 99 and local.x0 = 1.25; at 107.25 it is 1.25
    // again, so the same copy is found.
    cairo_matrix_t local = m;
    local.x0 -= left;
    local.y0 -= top;
    // Compared exactly, number by number. The two closing zeros only fill up the fixed key length.
    const KeptCopies::Key key{local.xx, local.yy, local.x0, local.y0, rect.x, rect.y, rect.width, rect.height,
                              radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft, color.r, color.g,
                              color.b, color.a * alpha, w, h, 0, 0};
    cairo_surface_t* copy = KeptOrDrawn(kept, key, w, h, local, [&](cairo_t* target) {
        SetCairoPath(target, Path().AddRoundedRect(rect, radii));
        cairo_set_source_rgba(target, color.r, color.g, color.b, color.a * alpha);
        cairo_fill(target);
    });
    if (!copy) {
        FillRoundedRect(rect, radii, Paint(color));
        return;
    }
    // Opacity is already in the copy's pixels, so it must not be applied again.
    PaintCopy(cr, copy, left, top, 1.0);
}

void Painter::StrokeRoundedRect(const Rect& rect, const CornerRadii& radii, const Paint& paint, const StrokeStyle& stroke) {
    StrokePath(Path().AddRoundedRect(rect, radii), paint, stroke);
}

void Painter::FillEllipse(const Rect& bounds, const Paint& paint) { FillPath(Path().AddEllipse(bounds), paint); }

void Painter::FillCircle(Point c, float radius, const Paint& paint) {
    FillEllipse({c.x - radius, c.y - radius, radius * 2, radius * 2}, paint);
}

void Painter::StrokeEllipse(const Rect& bounds, const Paint& paint, const StrokeStyle& stroke) {
    StrokePath(Path().AddEllipse(bounds), paint, stroke);
}

void Painter::DrawLine(Point from, Point to, const Paint& paint, const StrokeStyle& stroke) {
    StrokePath(Path().MoveTo(from).LineTo(to), paint, stroke);
}

void Painter::FillPath(const Path& path, const Paint& paint) {
    if (Alpha() <= 0.0f) return;
    AddPath(path);
    SetPaint(paint);
    cairo_fill(cr);
}

void Painter::StrokePath(const Path& path, const Paint& paint, const StrokeStyle& stroke) {
    if (Alpha() <= 0.0f) return;
    AddPath(path);
    SetPaint(paint);
    ApplyStroke(stroke);
    // Stroking, like filling, also clears the current path, so the next shape starts from an empty
    // one.
    cairo_stroke(cr);
}

void Painter::DrawShadow(const Rect& rect, const CornerRadii& radii, const Shadow& shadow) {
    double alpha = static_cast<double>(shadow.color.a) * Alpha();
    if (alpha <= 0.0 || rect.IsEmpty()) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // A cached blurred mask serves any transform without rotation or skew.
    if (shadows && m.xy == 0.0 && m.yx == 0.0 && m.xx > 0.0 && m.yy > 0.0) {
        // The mask has one radius per corner and one blur, so under uneven scaling the smaller
        // factor serves for both axes.
        double scale = std::min(m.xx, m.yy);
        // Whole pixels let nearly equal shadows share a mask: a width of 100.3 at scale 2 is 200.6
        // and becomes 201.
        ShadowCache::Key key{static_cast<int>(std::lround(rect.width * m.xx)),
                             static_cast<int>(std::lround(rect.height * m.yy)),
                             static_cast<int>(std::lround(radii.topLeft * scale)),
                             static_cast<int>(std::lround(radii.topRight * scale)),
                             static_cast<int>(std::lround(radii.bottomRight * scale)),
                             static_cast<int>(std::lround(radii.bottomLeft * scale)),
                             static_cast<int>(std::lround(shadow.blur * scale))};
        // A rect that rounds to no pixels in either direction gets no shadow.
        if (key.width <= 0 || key.height <= 0) return;
        if (static_cast<long long>(key.width) * key.height <= MAX_CACHED_SHADOW_PIXELS) {
            double x = rect.x + shadow.offsetX, y = rect.y + shadow.offsetY;
            // The offset is in logical units, so the corner is converted before the matrix is
            // reset.
            cairo_user_to_device(cr, &x, &y);
            cairo_surface_t* mask = shadows->Get(key);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_set_source_rgba(cr, shadow.color.r, shadow.color.g, shadow.color.b, alpha);
            // The mask reaches key.blur pixels beyond the rect on each side, hence the
            // subtraction. Rounding the corner keeps the mask on whole pixels.
            cairo_mask_surface(cr, mask, std::round(x) - key.blur, std::round(y) - key.blur);
            cairo_restore(cr);
            return;
        }
    }
    // Without a cache: stacked translucent copies, widest first, so the centre gets every layer
    // and the rim only one.
    Color layer = shadow.color.MultipliedAlpha(1.0f / SHADOW_LAYERS);
    for (int i = 0; i < SHADOW_LAYERS; ++i) {
        // A blur of 8 grows the four layers by 4, 3, 2 and 1. FillPath multiplies Alpha() in
        // itself, so layer carries only the shadow's own colour and its quarter share.
        float grow = shadow.blur * 0.5f * static_cast<float>(SHADOW_LAYERS - i) / SHADOW_LAYERS;
        Rect r{rect.x + shadow.offsetX - grow, rect.y + shadow.offsetY - grow, rect.width + grow * 2,
               rect.height + grow * 2};
        CornerRadii rr(radii.topLeft + grow, radii.topRight + grow, radii.bottomRight + grow, radii.bottomLeft + grow);
        FillPath(Path().AddRoundedRect(r, rr), layer);
    }
}

Rect Painter::ImageInk(const Image& image, const Rect& dest, ImageFit fit) {
    // Stretch and Cover fill dest, so only Contain can leave part of it bare. The arithmetic below
    // has to match DrawImage, or the reported area would differ from what is drawn.
    if (fit != ImageFit::Contain || image.Width() <= 0 || image.Height() <= 0) return dest;
    double s = std::min(dest.width / image.Width(), dest.height / image.Height());
    auto w = static_cast<float>(image.Width() * s), h = static_cast<float>(image.Height() * s);
    return {dest.x + (dest.width - w) * 0.5f, dest.y + (dest.height - h) * 0.5f, w, h};
}

void Painter::DrawImage(const Image& image, const Rect& dest, const ImageOptions& options) {
    double alpha = static_cast<double>(options.alpha) * Alpha();
    if (alpha <= 0.0 || dest.IsEmpty() || image.Width() <= 0 || image.Height() <= 0) return;
    double sx = dest.width / image.Width();
    double sy = dest.height / image.Height();
    Rect drawn = dest;
    if (options.fit != ImageFit::Stretch) {
        // A 200 x 100 picture in a 100 x 100 dest has ratios 0.5 and 1: Contain draws 100 x 50 at
        // y + 25, Cover draws 200 x 100 from x - 50.
        double s = options.fit == ImageFit::Contain ? std::min(sx, sy) : std::max(sx, sy);
        sx = sy = s;
        auto w = static_cast<float>(image.Width() * s), h = static_cast<float>(image.Height() * s);
        drawn = {dest.x + (dest.width - w) * 0.5f, dest.y + (dest.height - h) * 0.5f, w, h};
    }
    // Under Cover, drawn overhangs dest and is cut to it, so rounded corners sit on the visible
    // edge and not on the overhang.
    const Rect& visible = options.fit == ImageFit::Cover ? dest : drawn;
    // Bilinear sampling is fast and smooth down to half size; below that, sample a halved copy.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The square root of the determinant is the matrix's mean scale, and it holds under rotation
    // as well.
    double deviceScale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx)) * std::min(sx, sy);
    int level = 0;
    // A scale of 0.2 becomes 0.4, then 0.8, and stops at level 2.
    while (deviceScale < 0.5 && level < 16) {
        deviceScale *= 2.0;
        ++level;
    }
    cairo_surface_t* source = image.Level(level);
    // Measured from the real sizes, since an odd side has no exact half and a plain power of two
    // would leave the picture slightly off its rect.
    double levelX = static_cast<double>(image.Width()) / cairo_image_surface_get_width(source);
    double levelY = static_cast<double>(image.Height()) / cairo_image_surface_get_height(source);
    auto clipToVisible = [&](cairo_t* target) {
        if (options.corners.IsZero()) {
            cairo_rectangle(target, visible.x, visible.y, visible.width, visible.height);
        } else {
            SetCairoPath(target, Path().AddRoundedRect(visible, options.corners));
        }
        cairo_clip(target);
    };
    // Changes the target's matrix, so clipToVisible has to run first, while visible is still in
    // the caller's coordinates.
    auto paintSource = [&](cairo_t* target) {
        cairo_translate(target, drawn.x, drawn.y);
        cairo_scale(target, sx * levelX, sy * levelY);
        cairo_set_source_surface(target, source, 0, 0);
        cairo_pattern_t* pattern = cairo_get_source(target);
        // Pad, not none: the clip cuts the edge, so scaled edges stay sharp instead of fading out.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    };

    // Drawn once into device pixels and then copied while only whole pixels move it: a scaled
    // picture is not sampled again, nor are rounded corners cut again. The corners go into the copy
    // only at full alpha, where coverage and alpha are not rounded twice.
    bool scaled = m.xx * sx * levelX != 1.0 || m.yy * sy * levelY != 1.0;
    bool cutInCopy = alpha >= 1.0;
    // An unscaled picture with nothing to cut into the copy gains nothing from one, and a rotated
    // or mirrored one does not fit the box computed here.
    if (m.xy == 0.0 && m.yx == 0.0 && m.xx > 0.0 && m.yy > 0.0 && (scaled || (cutInCopy && !options.corners.IsZero()))) {
        double left = std::floor(m.xx * visible.x + m.x0) - 1, top = std::floor(m.yy * visible.y + m.y0) - 1;
        double right = std::ceil(m.xx * visible.Right() + m.x0) + 1;
        double bottom = std::ceil(m.yy * visible.Bottom() + m.y0) + 1;
        double w = right - left, h = bottom - top;
        if (w > 0 && h > 0 && w * h <= MAX_PICTURE_COPY_PIXELS) {
            cairo_matrix_t local = m;
            local.x0 -= left;
            local.y0 -= top;
            const CornerRadii& c = options.corners;
            // The key tells cut copies from uncut ones, so a fading picture never picks up corners
            // already cut. Alpha itself is left out: one uncut copy serves the whole fade.
            const KeptCopies::Key key{static_cast<double>(level), local.xx, local.yy, local.x0, local.y0, drawn.x,
                                     drawn.y, drawn.width, drawn.height, visible.x, visible.y, visible.width,
                                     visible.height, c.topLeft, c.topRight, c.bottomRight, c.bottomLeft,
                                     cutInCopy ? 1.0 : 0.0, w, h};
            cairo_surface_t* copy = KeptOrDrawn(image.Copies(), key, w, h, local, [&](cairo_t* target) {
                if (cutInCopy) clipToVisible(target);
                paintSource(target);
                cairo_paint(target);
            });
            if (copy) {
                cairo_save(cr);
                // The uncut copy gets its edges from a clip on the screen instead, set before
                // PaintCopy resets the matrix.
                if (!cutInCopy) clipToVisible(cr);
                PaintCopy(cr, copy, left, top, alpha);
                cairo_restore(cr);
                return;
            }
        }
    }
    // Also reached when no copy could be made. The save and restore undo both the clip and the
    // matrix set by paintSource.
    cairo_save(cr);
    clipToVisible(cr);
    paintSource(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void Painter::DrawText(const TextLayout& layout, Point origin, Color color,
                       std::span<const CharacterTransform> perCharacter) {
    layout.Render(cr, origin, color, Alpha(), perCharacter);
}

std::string Painter::Error() const {
    cairo_status_t status = cairo_status(cr);
    return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}

void Painter::SetPaint(const Paint& paint) {
    float alpha = Alpha();
    if (const Color* c = paint.AsColor()) {
        cairo_set_source_rgba(cr, c->r, c->g, c->b, c->a * alpha);
        return;
    }
    // Paint holds one of two kinds, so the gradient is present once the colour is not.
    const LinearGradient& g = *paint.AsGradient();
    cairo_pattern_t* pattern = cairo_pattern_create_linear(g.start.x, g.start.y, g.end.x, g.end.y);
    // Opacity goes into each stop, because the later fill or stroke takes no alpha of its own.
    for (const GradientStop& stop : g.stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.r, stop.color.g, stop.color.b,
                                          stop.color.a * alpha);
    cairo_set_source(cr, pattern);
    // The context holds its own reference by now, so this drops only ours.
    cairo_pattern_destroy(pattern);
}

void Painter::AddPath(const Path& path) { SetCairoPath(cr, path); }

void Painter::ApplyStroke(const StrokeStyle& stroke) {
    // The width is in user units, so the matrix current at the stroke scales it along with the
    // path.
    cairo_set_line_width(cr, stroke.width);
    cairo_set_line_cap(cr, stroke.cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                           : stroke.cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, stroke.join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                            : stroke.join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
}

} // namespace platform::render
