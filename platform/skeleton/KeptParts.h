#pragma once

#include "platform/render/Affine.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/skeleton/FigureData.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::render {
class Painter;
class Surface;
} // namespace platform::render

namespace platform::skeleton {

// Each part of one figure drawn once into a surface of twice the device's resolution and
// resampled from it at every pose, moved, turned or scaled a little: painting paths and strokes
// with Cairo costs many times more than copying them. A part is drawn again when its colour
// changes, and all of them when the figure or its scale on the device does (a figure changing
// scale is drawn directly); a part turned or scaled far from its kept drawing is drawn directly,
// and kept anew when it stays there.
class KeptParts {
public:
    KeptParts();
    ~KeptParts();
    KeptParts(const KeptParts&) = delete;
    KeptParts& operator=(const KeptParts&) = delete;

    // Before the parts of one drawing, `fit` taking the figure into the painter's coordinates:
    // drops every kept part when the figure or its scale on the device is not what they were kept
    // for. False when the same figure's scale changed: this drawing is better made directly.
    bool Begin(const FigureData& figure, const render::Painter& painter, const render::Affine& fit);
    // Shows `part` (number `index`) through `m` (the painter's coordinates), in `color`, its ink
    // within `ink` (same coordinates). `draw` paints the part in an opaque colour through the
    // painter's transform; it is called for a fresh drawing, kept or direct.
    void Draw(render::Painter& painter, size_t index, const render::Affine& m, render::Color color,
              const render::Rect& ink, const std::function<void(render::Painter&, render::Color)>& draw);

    // How many times a part was drawn into a kept surface.
    int Drawings() const { return drawings; }
    // Drops every kept part (a new figure may live where the old one did).
    void Clear();

private:
    struct Part;
    const FigureData* figure = nullptr;
    double scale = 0;
    std::vector<Part> parts;
    int drawings = 0;
};

} // namespace platform::skeleton
