#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/Affine.h"
#include "platform/render/CharacterTransform.h"
#include "platform/render/Color.h"
#include "platform/render/CornerRadii.h"
#include "platform/render/ImageOptions.h"
#include "platform/render/Paint.h"
#include "platform/render/Path.h"
#include "platform/render/Rect.h"
#include "platform/render/Shadow.h"
#include "platform/render/StrokeStyle.h"

typedef struct _cairo cairo_t;

namespace platform::render {

class Image;
class KeptCopies;
class ShadowCache;
class Surface;
class TextLayout;

// Draws on a Surface in logical coordinates. Save()/Restore() keep a stack of transform, clip
// and alpha; every drawing call is multiplied by the current alpha. Drawing outside the logical
// canvas (into letterbox bars) is clipped away.
class Painter {
public:
    // With a shadow cache, shadows are blurred masks drawn in one step; without, layered fills.
    explicit Painter(Surface& surface, ShadowCache* shadows = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Save();
    // An unmatched Restore() is reported and ignored.
    void Restore();
    int Depth() const { return static_cast<int>(alphaStack.size()) - 1; }

    // A singular transform (a scale of 0) hides everything drawn until the next Restore().
    void Translate(float dx, float dy);
    void Scale(float sx, float sy);
    void Rotate(float radians);
    // Multiplies the current transform by m (m applies first).
    void Transform(const Affine& m);
    // Replaces the transform; logical coordinates, so identity is the plain canvas.
    void SetMatrix(const Affine& m);
    Affine Matrix() const;

    void MultiplyAlpha(float factor);
    float Alpha() const { return alphaStack.back(); }

    // Intersects the clip with a rect in current coordinates.
    void ClipRect(const Rect& rect);
    // Clips to a rect of the surface's pixels, whatever the transform.
    void ClipPixels(const Rect& pixels);
    void ClipRoundedRect(const Rect& rect, const CornerRadii& radii);
    // The box around the clip in current coordinates: nothing outside it can show.
    Rect ClipBox() const;

    void FillRect(const Rect& rect, const Paint& paint);
    void FillRoundedRect(const Rect& rect, const CornerRadii& radii, const Paint& paint);
    // The same, copied from a copy kept in `kept` while only whole pixels move it (a card of a list).
    void FillRoundedRect(const Rect& rect, const CornerRadii& radii, Color color, KeptCopies& kept);
    void StrokeRoundedRect(const Rect& rect, const CornerRadii& radii, const Paint& paint, const StrokeStyle& stroke);
    void FillEllipse(const Rect& bounds, const Paint& paint);
    void FillCircle(Point centre, float radius, const Paint& paint);
    void StrokeEllipse(const Rect& bounds, const Paint& paint, const StrokeStyle& stroke);
    void DrawLine(Point from, Point to, const Paint& paint, const StrokeStyle& stroke);
    void FillPath(const Path& path, const Paint& paint);
    void StrokePath(const Path& path, const Paint& paint, const StrokeStyle& stroke);
    // A soft shadow for a shape of these bounds; draw it before the shape.
    void DrawShadow(const Rect& rect, const CornerRadii& radii, const Shadow& shadow);

    void DrawImage(const Image& image, const Rect& dest, const ImageOptions& options = {});
    // The part of dest that DrawImage may put ink in.
    static Rect ImageInk(const Image& image, const Rect& dest, ImageFit fit);

    // The layout's box top-left at origin; perCharacter moves characters one by one.
    void DrawText(const TextLayout& layout, Point origin, Color color,
                  std::span<const CharacterTransform> perCharacter = {});

    // Cairo's error, if the context has failed ("" while all is well).
    std::string Error() const;
    cairo_t* Native() const { return cr; }

private:
    void SetPaint(const Paint& paint);
    void AddPath(const Path& path);
    void ApplyStroke(const StrokeStyle& stroke);

    Surface& surface;
    ShadowCache* shadows = nullptr;
    cairo_t* cr = nullptr;
    Affine base;                      // logical -> pixels (the letterbox)
    std::vector<float> alphaStack{1.0f};
};

} // namespace platform::render
