/*
 * Paints a framed landscape on an off-screen surface and returns it as a shared image. Each call
 * to Draw paints it again, as nothing is kept between calls.
 */
#include "foundation/resources/PlaceholderPicture.h"

#include "foundation/theme/Theme.h"
#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/Path.h"
#include "platform/render/Surface.h"

namespace foundation {

namespace {

constexpr platform::render::Color FILL{0xEE / 255.f, 0xF0 / 255.f, 0xF6 / 255.f, 1};

platform::render::Color Render(Theme::Color c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

std::shared_ptr<const platform::render::Image> PlaceholderPicture::Draw() {
    using platform::render::Point;
    // Measures are fractions of the side, so the drawing scales with SIZE. At 256 the frame starts
    // at x = 0.28 * 256 = 71.68 and is 112.64 wide, which leaves 71.68 on the right.
    constexpr float S = SIZE;
    platform::render::Surface surface(SIZE, SIZE, SIZE, SIZE);
    surface.Clear(FILL);
    {
        // The inner block ends the painter's life before the surface is made into an image.
        platform::render::Painter painter(surface);
        const platform::render::Color line = Render(Theme::TEXT_DISABLED);
        const platform::render::StrokeStyle stroke{S * 0.035f};
        // A framed picture: a sun over two hills.
        const platform::render::Rect frame{S * 0.28f, S * 0.32f, S * 0.44f, S * 0.36f};
        painter.StrokeRoundedRect(frame, S * 0.04f, line, stroke);
        painter.FillCircle({S * 0.61f, S * 0.43f}, S * 0.04f, line);
        platform::render::Path hills;
        // The ridge has its peaks at x 0.42 and 0.58 with a dip at 0.52; a smaller y is higher.
        hills.MoveTo({frame.x + S * 0.03f, frame.Bottom() - S * 0.04f})
            .LineTo({S * 0.42f, S * 0.49f})
            .LineTo({S * 0.52f, S * 0.58f})
            .LineTo({S * 0.58f, S * 0.53f})
            .LineTo({frame.Right() - S * 0.03f, frame.Bottom() - S * 0.04f});
        painter.StrokePath(hills, line, stroke);
    }
    return std::shared_ptr<const platform::render::Image>(platform::render::Image::FromSurface(surface));
}

} // namespace foundation
