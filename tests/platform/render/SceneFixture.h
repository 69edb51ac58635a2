/*
 * Common ground for tests that draw a scene and look at its pixels. Box and Label put objects into
 * the runtime, Drawn renders them into the one shared surface, and Pixel, IsSky and InkedPixels
 * read that surface. A change to the scene shows in the pixels only after another call of Drawn.
 */
#pragma once

#include "platform/render/SceneRenderer.h"
#include "platform/render/Surface.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/ScreenPlacement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// A runtime with one root canvas and a renderer; objects are placed by their screen rect (y
// down) and the frame is drawn one logical unit to one pixel.
class SceneFixture : public ::testing::Test {
protected:
    using Color = platform::runtime::Color;
    using SceneObject = platform::runtime::SceneObject;

    // The order of these members matters: the canvas object is made from the runtime and the
    // canvas from that object, so each must be declared after what it uses. Destruction runs in
    // reverse, so the renderer goes before the runtime.
    platform::runtime::Runtime runtime;
    platform::render::SceneRenderer renderer;
    SceneObject& canvasObject = runtime.CreateObject("Canvas");
    platform::ui::Canvas& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
    platform::render::Surface surface{1080, 1920};

    static constexpr Color RED{1, 0, 0, 1};
    static constexpr Color BLUE{0, 0, 1, 1};
    static constexpr Color INK{0x23 / 255.0f, 0x26 / 255.0f, 0x4A / 255.0f, 1};

    // Rows of both surfaces that differ.
    static int DifferingRows(const platform::render::Surface& a, const platform::render::Surface& b) {
        // Both surfaces are flushed before their bytes are read. The loop takes its size from a,
        // so b must have at least as many rows and columns.
        a.Flush();
        b.Flush();
        int rows = 0;
        for (int y = 0; y < a.PixelHeight(); ++y) {
            rows += std::memcmp(a.Data() + static_cast<size_t>(y) * a.Stride(), b.Data() + static_cast<size_t>(y) * b.Stride(),
                                static_cast<size_t>(a.PixelWidth()) * 4) != 0;
        }
        return rows;
    }
    // The pixels a frame's damage covers.
    static float AreaOf(const platform::render::DamageTracker::Damage& damage) {
        float area = 0;
        // Areas are simply added, so rectangles that overlap would count their common part twice.
        for (const auto& r : damage.pixels) area += r.width * r.height;
        return area;
    }

    // The rectangle is in screen coordinates even under a nested parent, not relative to that
    // parent.
    platform::ui::Image& Box(SceneObject& parent, const std::string& name, float left, float top, float width,
                             float height, Color color) {
        auto& image = Place(parent, name, left, top, width, height).AddComponent<platform::ui::Image>();
        image.SetColor(color);
        return image;
    }
    platform::ui::Text& Label(SceneObject& parent, const std::string& name, float left, float top, float width,
                              float height, const std::string& text) {
        auto& label = Place(parent, name, left, top, width, height).AddComponent<platform::ui::Text>();
        label.SetColor(INK);
        label.SetText(text);
        return label;
    }

    // Returns the same surface each time, so the next call overwrites the frame an earlier result
    // refers to.
    const platform::render::Surface& Drawn() {
        renderer.Draw(runtime, surface);
        return surface;
    }
    platform::render::Color Pixel(int x, int y) { return surface.PixelAt(x, y); }
    // The sky background: light, bluish white.
    bool IsSky(int x, int y) {
        // Pure white passes this test too, so white boxes and white labels do not count as ink in
        // InkedPixels.
        auto c = Pixel(x, y);
        return c.r > 0.9f && c.g > 0.9f && c.b > 0.95f;
    }
    // Pixels in the screen rect that are not the sky.
    int InkedPixels(int left, int top, int width, int height) {
        int inked = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) inked += IsSky(x, y) ? 0 : 1;
        }
        return inked;
    }
};
