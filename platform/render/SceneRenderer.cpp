#include "platform/render/SceneRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/render/LinearGradient.h"
#include "platform/render/PaintedGraphic.h"
#include "platform/render/Painter.h"
#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/Surface.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/DisabledLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UITree.h"
#include "platform/ui/Utf8.h"

namespace platform::render {

namespace {

const Color BAR_COLOR = Color::Black();
const Color SKY_TOP = Color::FromHex("#EAF4FF");
const Color SKY_BOTTOM = Color::FromHex("#FDF7FF");

// FNV-1a over what decides a graphic's pixels.
class Fingerprint {
public:
    template <class T> Fingerprint& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uint64_t));
        uint64_t word = 0;
        std::memcpy(&word, &value, sizeof(T));
        Mix(word);
        return *this;
    }
    Fingerprint& Add(const std::string& text) {
        Add(text.size());
        size_t at = 0;
        for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, text.data() + at, sizeof(word));
            Mix(word);
        }
        uint64_t rest = 0;
        std::memcpy(&rest, text.data() + at, text.size() - at);
        Mix(rest);
        return *this;
    }
    uint64_t Value() const { return hash; }

private:
    // A word at a time; the shift carries high bits down, so that changes in two words' high bits
    // cannot cancel.
    void Mix(uint64_t word) {
        hash = (hash ^ word) * 0x100000001b3ULL;
        hash ^= hash >> 32;
    }
    uint64_t hash = 0xcbf29ce484222325ULL;
};

Color ToRender(const runtime::Color& c) { return {c.r, c.g, c.b, c.a}; }

bool IsWhite(const runtime::Color& c) { return c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f; }

// A graphic of a button that cannot be pressed, or under it: see ui::DisabledLook.
void DisabledLookOf(const ui::Graphic& graphic, const ui::Button& button, runtime::Color& color, float& alpha) {
    using Look = ui::DisabledLook;
    if (dynamic_cast<const ui::Text*>(&graphic)) {
        color = {Look::TEXT.r, Look::TEXT.g, Look::TEXT.b, color.a};
        return;
    }
    const auto* image = dynamic_cast<const ui::Image*>(&graphic);
    const runtime::SceneObject& object = graphic.GetSceneObject();
    if (image && !image->HasSprite() && &object == &button.GetSceneObject()) {
        // Without a label it is no pill but a tap area (a dim that does not dismiss): left as it is.
        if (object.GetComponentInChildren<ui::Text>()) color = {Look::FILL.r, Look::FILL.g, Look::FILL.b, color.a};
        return;
    }
    alpha *= Look::CONTENT_ALPHA;
}

// The exact types by their type's address first: a failed dynamic_cast walks the whole class
// tree, and every component of every object is asked each frame.
ui::Graphic* GraphicOf(runtime::Component& component) {
    const std::type_info& type = typeid(component);
    if (&type == &typeid(ui::Image)) return static_cast<ui::Image*>(&component);
    if (&type == &typeid(ui::Text)) return static_cast<ui::Text*>(&component);
    if (&type == &typeid(ui::RectTransform)) return nullptr;
    return dynamic_cast<ui::Graphic*>(&component);
}

// A graphic as the picture or the text it is (both null for any other graphic), the exact types
// first for the same reason.
struct GraphicKind {
    ui::Image* image = nullptr;
    ui::Text* text = nullptr;
};
GraphicKind KindOf(ui::Graphic& graphic) {
    const std::type_info& type = typeid(graphic);
    if (&type == &typeid(ui::Image)) return {static_cast<ui::Image*>(&graphic), nullptr};
    if (&type == &typeid(ui::Text)) return {nullptr, static_cast<ui::Text*>(&graphic)};
    auto* image = dynamic_cast<ui::Image*>(&graphic);
    return {image, image ? nullptr : dynamic_cast<ui::Text*>(&graphic)};
}

// Local rect coordinates (y up) to a frame with the rect's top-left corner at the origin and y
// down, in screen space: what the Painter draws in.
// r: the rect just read from it, so laid out: its object's matrix is read without another check.
Affine FrameOf(const ui::RectTransform& rect, const ui::Rect& r) {
    runtime::Matrix2D screen = ui::CanvasSpace::ScreenFromCanvas() * rect.GetSceneObject().WorldMatrix();
    runtime::Matrix2D m = screen * runtime::Matrix2D{1, 0, 0, -1, r.x, r.YMax()};
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The screen box around a rect of a graphic's frame.
Rect ScreenBox(const Affine& frame, const Rect& local) {
    if (local.IsEmpty()) return {};
    return frame.Bounds(local);
}

// Whether ink in a frame's rect, widened by a little for antialiasing and hinting, reaches an area
// of the screen.
bool InkReaches(const Affine& frame, const Rect& ink, const Rect& area) {
    if (ink.IsEmpty()) return false;
    constexpr float MARGIN = 2.0f;
    return Overlap(ScreenBox(frame, {ink.x - MARGIN, ink.y - MARGIN, ink.width + 2 * MARGIN, ink.height + 2 * MARGIN}),
                   area);
}

} // namespace

SceneRenderer::SceneRenderer()
    : layouts(std::make_shared<TextLayoutCache>()),
      measurer(std::make_shared<PangoTextMeasurer>(layouts)) {
    images.onError = [](const std::string& message) { runtime::Log::Error("Image not shown: " + message); };
    ui::TextMeasurer::Install(measurer);
}

SceneRenderer::~SceneRenderer() {
    // Texts measured later must not use layouts nobody draws.
    if (&ui::TextMeasurer::Get() == measurer.get()) ui::TextMeasurer::Uninstall();
}

void SceneRenderer::Draw(runtime::Runtime& runtime, Surface& surface) {
    DrawArea(ui::UITree::Collect(runtime), surface, nullptr);
    damage.Forget(); // the surface may be another one
}

DamageTracker::Damage SceneRenderer::DrawChanged(runtime::Runtime& runtime, Surface& surface) {
    bool unbounded = false;
    std::vector<ui::UINode> nodes = ui::UITree::Collect(runtime);
    std::vector<DrawnItem> items = Collect(nodes, unbounded);
    size_t count = items.size();
    DamageTracker::Damage changed =
        damage.Update(std::move(items), unbounded, surface.Fit(), surface.PixelWidth(), surface.PixelHeight());
    if (changed.whole) {
        DrawArea(nodes, surface, nullptr);
        return changed;
    }
    // Every graphic has its item here: an unbounded one makes the frame whole.
    cullByInk = true;
    if (keptLayouts.size() > 2 * count) {
        std::erase_if(keptLayouts, [&](const auto& kept) { return !damage.Previous(kept.first); });
    }
    const Letterbox& fit = surface.Fit();
    for (const Rect& pixels : changed.pixels) {
        const auto scale = static_cast<float>(fit.scale);
        inkArea = {(pixels.x - static_cast<float>(fit.offsetX)) / scale - 1,
                   (pixels.y - static_cast<float>(fit.offsetY)) / scale - 1, pixels.width / scale + 2,
                   pixels.height / scale + 2};
        DrawArea(nodes, surface, &pixels);
    }
    cullByInk = false;
    return changed;
}

void SceneRenderer::DrawPixels(runtime::Runtime& runtime, Surface& surface, const Rect& pixels) {
    DrawArea(ui::UITree::Collect(runtime), surface, &pixels);
}

void SceneRenderer::DrawArea(const std::vector<ui::UINode>& nodes, Surface& surface, const Rect* pixels) {
    stats = {};
    float width = static_cast<float>(surface.LogicalWidth());
    float height = static_cast<float>(surface.LogicalHeight());
    // What a region may show, in logical space, widened so that ink reaching past a graphic's
    // measured box (Thai marks above and below a line) is never culled at the region's edge.
    float areaLeft = 0, areaTop = 0, areaRight = width, areaBottom = height;
    if (pixels) {
        CopyBackdrop(surface, *pixels);
        const Letterbox& fit = surface.Fit();
        constexpr float REACH = 96.0f;
        areaLeft = (pixels->x - fit.offsetX) / fit.scale - REACH;
        areaTop = (pixels->y - fit.offsetY) / fit.scale - REACH;
        areaRight = (pixels->Right() - fit.offsetX) / fit.scale + REACH;
        areaBottom = (pixels->Bottom() - fit.offsetY) / fit.scale + REACH;
    } else {
        PaintBackdrop(surface);
    }
    Painter painter(surface);
    if (pixels) painter.ClipPixels(*pixels);
    for (size_t n = 0; n < nodes.size(); ++n) {
        const ui::UINode& node = nodes[n];
        visibleLeft = std::max(0.0f, areaLeft);
        visibleTop = std::max(0.0f, areaTop);
        visibleRight = std::min(width, areaRight);
        visibleBottom = std::min(height, areaBottom);
        if (node.clipped) {
            visibleLeft = std::max(visibleLeft, node.clipRect.x);
            visibleTop = std::max(visibleTop, node.clipRect.y);
            visibleRight = std::min(visibleRight, node.clipRect.XMax());
            visibleBottom = std::min(visibleBottom, node.clipRect.YMax());
        }
        DrawNode(painter, node, n);
    }
    if (std::string error = painter.Error(); !error.empty()) runtime::Log::Error("Frame drawing failed: " + error);
}

void SceneRenderer::PaintBackdrop(Surface& surface) {
    surface.Clear(BAR_COLOR);
    Painter painter(surface);
    float width = static_cast<float>(surface.LogicalWidth()), height = static_cast<float>(surface.LogicalHeight());
    painter.FillRect({0, 0, width, height}, LinearGradient::Vertical(0, height, SKY_TOP, SKY_BOTTOM));
}

void SceneRenderer::CopyBackdrop(Surface& surface, const Rect& pixels) {
    if (!backdrop || backdrop->PixelWidth() != surface.PixelWidth() || backdrop->PixelHeight() != surface.PixelHeight() ||
        backdrop->LogicalWidth() != surface.LogicalWidth() || backdrop->LogicalHeight() != surface.LogicalHeight()) {
        backdrop = std::make_unique<Surface>(surface.PixelWidth(), surface.PixelHeight(), surface.LogicalWidth(),
                                             surface.LogicalHeight());
        PaintBackdrop(*backdrop);
        backdrop->Flush();
    }
    // Whole pixels of two surfaces of one size and format: rows copied as they are.
    int left = std::clamp(static_cast<int>(pixels.x), 0, surface.PixelWidth());
    int top = std::clamp(static_cast<int>(pixels.y), 0, surface.PixelHeight());
    int right = std::clamp(static_cast<int>(std::ceil(pixels.Right())), left, surface.PixelWidth());
    int bottom = std::clamp(static_cast<int>(std::ceil(pixels.Bottom())), top, surface.PixelHeight());
    if (right <= left || bottom <= top) return;
    surface.Flush();
    unsigned char* to = cairo_image_surface_get_data(surface.Native());
    const std::uint8_t* from = backdrop->Data();
    const auto stride = static_cast<size_t>(surface.Stride());
    const auto offset = static_cast<size_t>(left) * 4, bytes = static_cast<size_t>(right - left) * 4;
    for (int y = top; y < bottom; ++y) {
        std::memcpy(to + static_cast<size_t>(y) * stride + offset, from + static_cast<size_t>(y) * stride + offset, bytes);
    }
    cairo_surface_mark_dirty_rectangle(surface.Native(), left, top, right - left, bottom - top);
}

std::vector<DrawnItem> SceneRenderer::Collect(const std::vector<ui::UINode>& nodes, bool& unbounded) {
    std::vector<DrawnItem> items = damage.Spare();
    items.reserve(damage.Items().size());
    nodeItems.assign(nodes.size() + 1, 0);
    unbounded = false;
    uint64_t order = 0;
    for (size_t n = 0; n < nodes.size(); ++n) {
        const ui::UINode& node = nodes[n];
        nodeItems[n] = items.size();
        if (unbounded) continue;
        if (!node.rect || node.alpha <= 0.0f) continue;
        const ui::Rect& rect = node.rect->GetRect();
        if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
        runtime::SceneObject& object = *node.object;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = GraphicOf(object.GetComponentAt(i));
            if (!graphic || !graphic->IsEnabled()) continue;
            float alpha = node.alpha * graphic->Alpha();
            runtime::Color color = graphic->GetColor();
            if (node.disabledButton) DisabledLookOf(*graphic, *node.disabledButton, color, alpha);
            if (alpha <= 0.0f) continue;
            auto [image, text] = KindOf(*graphic);
            auto* painted = !image && !text ? dynamic_cast<PaintedGraphic*>(graphic) : nullptr;
            Rect paintBounds;
            if (!image && !text && !(painted && painted->PaintBounds(rect.width, rect.height, paintBounds))) {
                unbounded = true; // it may paint anywhere, and its state is its own
                break;
            }
            Fingerprint print;
            print.Add(++order);
            Affine frame = FrameOf(*node.rect, rect);
            print.Add(frame.xx).Add(frame.yx).Add(frame.xy).Add(frame.yy).Add(frame.x0).Add(frame.y0);
            print.Add(rect.width).Add(rect.height).Add(alpha).Add(color.r).Add(color.g).Add(color.b).Add(color.a);
            print.Add(node.clipped);
            if (node.clipped) print.Add(node.clipRect.x).Add(node.clipRect.y).Add(node.clipRect.width).Add(node.clipRect.height);
            // The rect's screen box, from the frame already at hand.
            Rect bounds = ScreenBox(frame, {0, 0, rect.width, rect.height});
            if (painted) {
                print.Add(3).Add(painted->PaintVersion());
                bounds = ScreenBox(frame, paintBounds);
                if (bounds.IsEmpty()) continue;
            } else if (image) {
                print.Add(1).Add(image->CornerRadius()).Add(image->PreserveAspect()).Add(image->SpriteId());
                print.Add(image->SpritePath());
                if (image->HasSprite()) {
                    std::shared_ptr<const Image> sprite = SpriteOf(*image);
                    print.Add(reinterpret_cast<uintptr_t>(sprite.get()));
                    // A picture kept to its aspect leaves the rest of its rect bare.
                    if (sprite && image->PreserveAspect()) {
                        bounds = ScreenBox(frame, Painter::ImageInk(*sprite, {0, 0, rect.width, rect.height}, ImageFit::Contain));
                    }
                }
            } else {
                const ui::InputField* field = node.field;
                bool fieldText = field && field->TextComponent() == text;
                bool caret = fieldText && field->IsFocused();
                // What its layout is made of (the box is the rect's size, above), read in place.
                print.Add(2).Add(text->GetText()).Add(text->FontFamily()).Add(text->FontSize()).Add(text->Bold());
                print.Add(text->RichText() && !fieldText).Add(text->Wrap()).Add(text->LineSpacing());
                print.Add(static_cast<int>(text->Alignment())).Add(static_cast<int>(text->VerticalAlignment()));
                print.Add(caret);
                if (caret) print.Add(field->CaretPosition());
                if (text->HasCharacterTransforms()) {
                    for (int c = 0; c < text->CharacterCount(); ++c) {
                        runtime::Vector2 offset = text->CharacterOffset(c);
                        print.Add(offset.x).Add(offset.y).Add(text->CharacterScale(c));
                    }
                }
                // Unchanged since the last frame: so is where its ink may reach.
                if (const DrawnItem* before = damage.Previous(graphic); before && before->print == print.Value()) {
                    items.push_back(*before);
                    continue;
                }
                ui::TextMeasureRequest request = text->MeasureRequest();
                if (fieldText) request.richText = false;
                // Ink may reach past the box: a line wider than it, marks above and below, moved
                // characters. Widened by a line's height on every side and by any moved character.
                float reach = request.fontSize * 1.5f + 8.0f;
                if (text->HasCharacterTransforms()) {
                    for (int c = 0; c < text->CharacterCount(); ++c) {
                        runtime::Vector2 offset = text->CharacterOffset(c);
                        float scale = std::fabs(text->CharacterScale(c));
                        reach = std::max(reach, std::fabs(offset.x) + std::fabs(offset.y) +
                                                    request.fontSize * (1.5f + scale) + 8.0f);
                    }
                }
                if (!request.text.empty() && (request.boxWidth <= 0 || !request.wrap)) {
                    auto layout = layouts->Get(request.text, PangoTextMeasurer::StyleOf(request), request.boxWidth,
                                               request.boxHeight);
                    Rect b = layout->Bounds();
                    reach = std::max(reach, std::max(b.width - rect.width, b.height - rect.height) + reach);
                }
                float scale = std::max(std::fabs(frame.xx) + std::fabs(frame.xy), std::fabs(frame.yx) + std::fabs(frame.yy));
                reach *= std::max(scale, 1.0f);
                bounds = {bounds.x - reach, bounds.y - reach, bounds.width + 2 * reach, bounds.height + 2 * reach};
            }
            if (node.clipped) {
                float left = std::max(bounds.x, node.clipRect.x), top = std::max(bounds.y, node.clipRect.y);
                float right = std::min(bounds.Right(), node.clipRect.XMax());
                float bottom = std::min(bounds.Bottom(), node.clipRect.YMax());
                if (right <= left || bottom <= top) continue;
                bounds = {left, top, right - left, bottom - top};
            }
            items.push_back({graphic, bounds, print.Value()});
        }
    }
    nodeItems[nodes.size()] = items.size();
    return items;
}

bool SceneRenderer::Snapshot(runtime::Runtime& runtime, const std::string& path, int width, int height,
                             std::string* error) {
    std::string reason;
    try {
        Surface surface(width, height);
        Draw(runtime, surface);
        if (surface.SavePng(path, &reason)) return true;
    } catch (const std::exception& e) {
        reason = "cannot snapshot " + path + ": " + e.what();
    }
    runtime::Log::Error(reason);
    if (error) *error = reason;
    return false;
}

void SceneRenderer::DrawNode(Painter& painter, const ui::UINode& node, size_t index) {
    if (!node.rect || node.alpha <= 0.0f) return;
    // The node's items, in this frame's drawing order: in a region, most nodes end here, before
    // their rects are read.
    const DrawnItem* first = nullptr;
    const DrawnItem* end = nullptr;
    if (cullByInk) {
        const std::vector<DrawnItem>& items = damage.Items();
        first = items.data() + nodeItems[index];
        end = items.data() + nodeItems[index + 1];
        bool reaches = false;
        for (const DrawnItem* item = first; item != end && !reaches; ++item) reaches = Overlap(item->bounds, inkArea);
        if (!reaches) return;
    }
    runtime::SceneObject& object = *node.object;
    const ui::Rect& rect = node.rect->GetRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    if (visibleRight <= visibleLeft || visibleBottom <= visibleTop) return;
    bool framed = false;
    ui::Rect screen = node.rect->GetScreenRect();
    bool outside = screen.XMax() <= visibleLeft || screen.x >= visibleRight || screen.YMax() <= visibleTop ||
                   screen.y >= visibleBottom;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = GraphicOf(object.GetComponentAt(i));
        if (!graphic || !graphic->IsEnabled()) continue;
        const DrawnItem* item = nullptr;
        if (cullByInk) {
            item = std::find_if(first, end, [&](const DrawnItem& drawn) { return drawn.key == graphic; });
            if (item == end || !Overlap(item->bounds, inkArea)) {
                ++stats.culled;
                continue;
            }
        }
        // An image shows nothing outside its rect: culled before any framing.
        if (outside && &typeid(*graphic) == &typeid(ui::Image)) {
            ++stats.culled;
            continue;
        }
        float alpha = node.alpha * graphic->Alpha();
        runtime::Color color = graphic->GetColor();
        if (node.disabledButton) DisabledLookOf(*graphic, *node.disabledButton, color, alpha);
        if (alpha <= 0.0f) continue;
        if (!framed) {
            Affine frame = FrameOf(*node.rect, rect);
            // A collapsed object (a dialog at the start of its scale-in) shows nothing.
            if (std::fabs(frame.xx * frame.yy - frame.xy * frame.yx) < 1e-9) return;
            painter.Save();
            if (node.clipped) painter.ClipRect({node.clipRect.x, node.clipRect.y, node.clipRect.width, node.clipRect.height});
            painter.SetMatrix(frame);
            framed = true;
        }
        auto [image, text] = KindOf(*graphic);
        if (image) {
            if (screen.XMax() <= visibleLeft || screen.x >= visibleRight || screen.YMax() <= visibleTop ||
                screen.y >= visibleBottom) {
                ++stats.culled;
                continue;
            }
            DrawImage(painter, *image, rect.width, rect.height, color, alpha);
        } else if (text) {
            DrawText(painter, *text, node.field, item, color, alpha);
        } else if (auto* painted = dynamic_cast<PaintedGraphic*>(graphic)) {
            painted->Paint(painter, rect.width, rect.height, alpha);
        }
    }
    if (framed) painter.Restore();
}

std::shared_ptr<const Image> SceneRenderer::SpriteOf(const ui::Image& image) {
    if (!image.SpritePath().empty()) return images.Get(image.SpritePath());
    std::shared_ptr<const Image> sprite = SpriteStore::Get(image.SpriteId());
    if (!sprite && missingSprites.insert(image.SpriteId()).second) {
        runtime::Log::Error("Image not shown: no sprite with id " + std::to_string(image.SpriteId()));
    }
    return sprite;
}

void SceneRenderer::DrawImage(Painter& painter, const ui::Image& image, float width, float height,
                              const runtime::Color& color, float alpha) {
    float radius = std::min(image.CornerRadius(), std::min(width, height) * 0.5f);
    Rect box{0, 0, width, height};
    ++stats.images;
    if (!image.HasSprite()) {
        Color fill = ToRender(color).WithAlpha(alpha);
        if (radius > 0.0f) {
            painter.FillRoundedRect(box, radius, fill, shapes);
        } else {
            painter.FillRect(box, fill);
        }
        return;
    }
    std::shared_ptr<const Image> sprite = SpriteOf(image);
    if (!sprite) return;
    if (!IsWhite(color)) sprite = tints.Get(sprite, ToRender(color));
    ImageOptions options;
    options.alpha = alpha;
    options.fit = image.PreserveAspect() ? ImageFit::Contain : ImageFit::Stretch;
    options.corners = radius;
    painter.DrawImage(*sprite, box, options);
}

void SceneRenderer::DrawText(Painter& painter, const ui::Text& text, const ui::InputField* field,
                             const DrawnItem* item, const runtime::Color& textColor, float alpha) {
    // What a person typed is shown as typed, never read as markup.
    bool fieldText = field && field->TextComponent() == &text;
    bool caret = fieldText && field->IsFocused();
    if (text.GetText().empty() && !caret) return;
    // In a region, a text whose fingerprint (everything its layout is made of) stayed keeps its layout.
    const void* key = static_cast<const ui::Graphic*>(&text);
    std::shared_ptr<const TextLayout> layout;
    float fontSize = 0;
    if (auto kept = item ? keptLayouts.find(key) : keptLayouts.end(); kept != keptLayouts.end() && kept->second.print == item->print) {
        layout = kept->second.layout;
        fontSize = kept->second.fontSize;
    } else {
        ui::TextMeasureRequest request = text.MeasureRequest();
        if (fieldText) request.richText = false;
        layout = layouts->Get(request.text, PangoTextMeasurer::StyleOf(request), request.boxWidth, request.boxHeight);
        fontSize = request.fontSize;
        if (item) keptLayouts[key] = {item->print, layout, fontSize};
    }
    Color color = ToRender(textColor).WithAlpha(alpha);

    std::vector<CharacterTransform> perCharacter;
    if (text.HasCharacterTransforms()) {
        int count = std::min(text.CharacterCount(), layout->CharacterCount());
        perCharacter.resize(static_cast<size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            runtime::Vector2 offset = text.CharacterOffset(i);
            // Offsets are y up, the frame is y down.
            perCharacter[static_cast<size_t>(i)] = {offset.x, -offset.y, text.CharacterScale(i)};
        }
    } else {
        Affine m = painter.Matrix();
        Rect box = m.Bounds(layout->Bounds());
        if (!caret && (box.Right() <= visibleLeft || box.x >= visibleRight || box.Bottom() <= visibleTop ||
                       box.y >= visibleBottom)) {
            ++stats.culled;
            return;
        }
        // A region is drawn: the glyphs' own ink decides, not the line box widened for marks.
        if (cullByInk && !caret && !InkReaches(m, layout->InkBounds(), inkArea)) {
            ++stats.culled;
            return;
        }
    }
    ++stats.texts;
    painter.DrawText(*layout, {0, 0}, color, perCharacter);
    if (!caret) return;

    // A steady caret before the character at the caret (nothing on screen blinks).
    const std::string& shown = layout->Text();
    size_t byte = ui::Utf8::ByteOffset(shown, field->CaretPosition());
    int count = layout->CharacterCount();
    Rect line = layout->Bounds();
    float x = line.x;
    if (count > 0) {
        const std::vector<Rect>& boxes = layout->CharacterBounds();
        int index = byte >= shown.size() ? count : layout->CharacterAtByte(byte);
        if (index >= count) {
            line = boxes[static_cast<size_t>(count - 1)];
            x = line.Right();
        } else {
            line = boxes[static_cast<size_t>(index)];
            // Inside a cluster (a consonant whose marks follow), after it.
            x = layout->CharacterByteOffset(index) == byte ? line.x : line.Right();
        }
    }
    float caretWidth = std::max(2.0f, fontSize * 0.06f);
    // An empty field shows its placeholder where the text starts: the caret stands before it, with a
    // gap a glyph's side bearing cannot close.
    if (count == 0) x -= caretWidth * 3.0f;
    painter.FillRect({x - caretWidth * 0.5f, line.y + line.height * 0.1f, caretWidth, line.height * 0.8f}, color);
}

} // namespace platform::render
