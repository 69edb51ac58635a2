#include "platform/chart/ChartView.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/SpriteStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::chart {

void ChartView::Awake() {
    ui::Image* shown = GetComponent<ui::Image>();
    if (!shown) {
        shown = &GetSceneObject().AddComponent<ui::Image>();
        // A picture, not a control: taps go to what lies under it.
        shown->SetRaycastTarget(false);
    }
    image = shown;
}

void ChartView::UpdateChart() {
    axisLabels.clear();
    for (const std::string& name : chartData.categories) axisLabels.push_back({name, 0.0f, std::nullopt});
    drawnData = chartData;
    drawnOptions = options;
    updated = true;
    Redraw();
}

void ChartView::LateUpdate() {
    if (updated && (axisLabels != drawnLabels || RectSize() != drawnSize)) Redraw();
}

void ChartView::OnDestroy() {
    if (sprite != 0) render::SpriteStore::Remove(sprite);
    sprite = 0;
}

runtime::Vector2 ChartView::RectSize() const { return ui::RectTransform::Of(GetSceneObject()).Size(); }

void ChartView::Redraw() {
    drawnLabels = axisLabels;
    drawnSize = RectSize();
    ui::Image* target = image.Get();
    // Not laid out yet: drawn once the rect has a size.
    if (!target || drawnSize.x < 1.0f || drawnSize.y < 1.0f) return;
    float longest = std::max(drawnSize.x, drawnSize.y);
    float scale = std::min(PIXELS_PER_UNIT, static_cast<float>(MAX_PICTURE_SIDE) / longest);
    std::shared_ptr<const render::Image> picture;
    try {
        picture = renderer.Render(drawnData, drawnOptions, drawnSize.x, drawnSize.y, drawnLabels, scale);
    } catch (const std::exception& e) {
        // The old picture stays: a chart that cannot be drawn must not blank the screen.
        runtime::Log::Error(std::string("Chart not drawn: ") + e.what());
        return;
    }
    uint64_t previous = sprite;
    sprite = render::SpriteStore::Add(std::move(picture));
    target->SetSpriteId(sprite);
    if (previous != 0) render::SpriteStore::Remove(previous);
}

} // namespace platform::chart
