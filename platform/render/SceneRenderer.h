#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/DamageTracker.h"
#include "platform/render/ImageCache.h"
#include "platform/render/KeptCopies.h"
#include "platform/render/TintCache.h"

namespace platform::runtime {
struct Color;
class Runtime;
}

namespace platform::ui {
class Image;
class InputField;
class Text;
struct UINode;
}

namespace platform::render {

class Painter;
class PangoTextMeasurer;
class Surface;
class TextLayout;
class TextLayoutCache;

// Draws the UI trees of the loaded scenes with Cairo and Pango: the sky background, then the
// root canvases by sort order, each depth-first (children in order, the last on top), skipping
// inactive objects. CanvasGroup alphas multiply, RectMasks clip (a scroll view's viewport holds
// one). An Image is a colour fill or a sprite (file through the image cache, or a SpriteStore
// id) tinted by its colour, with rounded corners; a Text is drawn from its component's style,
// rich text and per-character offsets and scales included; the focused input field gets a
// caret; a button that cannot be pressed shows ui::DisabledLook. A renderer installs its Pango
// measurer for every ui Text while it lives. Main thread only.
class SceneRenderer {
public:
    static constexpr int SNAPSHOT_WIDTH = 540;
    static constexpr int SNAPSHOT_HEIGHT = 960;

    // What the last Draw drew, for tests and the benchmark.
    struct Stats {
        int images = 0;
        int texts = 0;
        int culled = 0; // graphics wholly outside the canvas or their clip
    };

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The current frame into the surface, letterboxed.
    void Draw(runtime::Runtime& runtime, Surface& surface);
    // The current frame into a surface that holds the frame this renderer drew last: only the
    // areas that changed are drawn again (each clipped, with everything under and over it).
    // Answers what was drawn, for the window to present only that.
    DamageTracker::Damage DrawChanged(runtime::Runtime& runtime, Surface& surface);
    // The current frame inside one rect of pixels only.
    void DrawPixels(runtime::Runtime& runtime, Surface& surface, const Rect& pixels);
    // The next DrawChanged draws everything (the surface was lost or replaced).
    void ForgetDrawn() { damage.Forget(); }
    // The current frame as a PNG of that pixel size; false with the reason logged and in *error.
    bool Snapshot(runtime::Runtime& runtime, const std::string& path, int width = SNAPSHOT_WIDTH,
                  int height = SNAPSHOT_HEIGHT, std::string* error = nullptr);

    ImageCache& Images() { return images; }
    TextLayoutCache& Layouts() { return *layouts; }
    const Stats& LastStats() const { return stats; }

private:
    // Draws inside the pixel rect, or everywhere when it is null.
    void DrawArea(const std::vector<ui::UINode>& nodes, Surface& surface, const Rect* pixels);
    // What each graphic of the frame would draw, without drawing it; nodeItems gets where each
    // node's items start.
    std::vector<DrawnItem> Collect(const std::vector<ui::UINode>& nodes, bool& unbounded);
    // index: the node's place in the frame's nodes, for its items while a region is drawn.
    void DrawNode(Painter& painter, const ui::UINode& node, size_t index);
    // The colour given, not the component's: a disabled button draws its own.
    void DrawImage(Painter& painter, const ui::Image& image, float width, float height, const runtime::Color& color,
                   float alpha);
    // The letterbox bars and the sky: everything under the nodes.
    static void PaintBackdrop(Surface& surface);
    // The same within a rect of pixels, copied from the kept backdrop.
    void CopyBackdrop(Surface& surface, const Rect& pixels);
    // field: the input field the text may belong to (UINode::field); item: what it drew in the
    // last frame that tracked changes, while a region is drawn.
    void DrawText(Painter& painter, const ui::Text& text, const ui::InputField* field, const DrawnItem* item,
                  const runtime::Color& color, float alpha);
    std::shared_ptr<const Image> SpriteOf(const ui::Image& image);

    ImageCache images;
    TintCache tints;
    std::shared_ptr<TextLayoutCache> layouts;
    std::shared_ptr<PangoTextMeasurer> measurer;
    std::unordered_set<uint64_t> missingSprites; // reported once each
    Stats stats;
    DamageTracker damage;
    // What the node being drawn may show: the canvas, cut by its clip (screen space).
    float visibleLeft = 0;
    float visibleTop = 0;
    float visibleRight = 0;
    float visibleBottom = 0;
    // Where the items of each node of the frame start in the tracker's items (one more at the end):
    // where each graphic may put ink, so that a graphic wholly outside an area being drawn
    // (logical) is not drawn at all, and an unchanged text is not measured again.
    std::vector<size_t> nodeItems;
    bool cullByInk = false;
    Rect inkArea;
    // The letterbox bars and the sky alone, at the size of the surface last drawn in regions: a
    // region copies its part instead of filling the gradient again.
    std::unique_ptr<Surface> backdrop;
    // The layout each text drew with in a region, under the fingerprint it had then.
    struct KeptLayout {
        uint64_t print = 0;
        std::shared_ptr<const TextLayout> layout;
        float fontSize = 0;
    };
    std::unordered_map<const void*, KeptLayout> keptLayouts;
    // Rounded plain images as drawn at their sizes and colours (cards of a list share one).
    KeptCopies shapes{16};
};

} // namespace platform::render
