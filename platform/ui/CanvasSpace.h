#pragma once

#include "platform/runtime/Matrix2D.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

// The two coordinate frames of the logical 1080 x 1920 portrait canvas.
//   Canvas space: origin at the bottom-left corner, x right, y UP. Scene-object world matrices
//   of UI objects map into it; all layout math (anchors, offsets, corners) is y up.
//   Screen space: origin at the top-left corner, x right, y DOWN, the same units. Taps from the
//   runtime's Input, the renderer's drawing and PNG pixels (before scaling) use it.
class CanvasSpace {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float HEIGHT = 1920;

    static Rect CanvasRect() { return {0, 0, WIDTH, HEIGHT}; }
    static runtime::Vector2 ToScreen(runtime::Vector2 canvas) { return {canvas.x, HEIGHT - canvas.y}; }
    static runtime::Vector2 FromScreen(runtime::Vector2 screen) { return {screen.x, HEIGHT - screen.y}; }
    // Canvas space to screen space as a matrix (a flip of y about the canvas's middle).
    static runtime::Matrix2D ScreenFromCanvas() { return {1, 0, 0, -1, 0, HEIGHT}; }
    // A canvas-space rect as the screen-space rect covering the same area.
    static Rect ToScreen(const Rect& canvas) { return {canvas.x, HEIGHT - canvas.y - canvas.height, canvas.width, canvas.height}; }
};

} // namespace platform::ui
