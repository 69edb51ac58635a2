#include "foundation/loading/SkyBackgroundBuilder.h"

#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace foundation {

using platform::runtime::SceneObject;
using platform::ui::Image;
using platform::ui::RectTransform;

SceneObject& SkyBackgroundBuilder::Build(SceneObject& parent, const std::string& name) {
    SceneObject& sky = parent.CreateChild(name);
    Theme::Stretch(sky);
    // The base fill takes the taps; the bands only colour it.
    Image& base = sky.AddComponent<Image>();
    base.SetColor(Theme::BACKGROUND_BOTTOM);
    for (int band = 0; band < BANDS; ++band) {
        SceneObject& strip = sky.CreateChild("Band" + std::to_string(band));
        RectTransform& rect = RectTransform::Of(strip);
        // Band 0 at the top; anchors as fractions of the height, y up.
        float top = 1.0f - static_cast<float>(band) / BANDS;
        float bottom = 1.0f - static_cast<float>(band + 1) / BANDS;
        rect.SetAnchors({0, bottom}, {1, top});
        rect.SetOffsetMin({0, 0});
        // A pixel of overlap so no seam shows between bands.
        rect.SetOffsetMax({0, 1});
        Image& image = strip.AddComponent<Image>();
        float t = (band + 0.5f) / BANDS;
        image.SetColor(Theme::BACKGROUND_TOP + (Theme::BACKGROUND_BOTTOM - Theme::BACKGROUND_TOP) * t);
        image.SetRaycastTarget(false);
    }
    return sky;
}

} // namespace foundation
