/*
 * Turns strings into shaped layouts by building a style from the options and asking the cache for
 * the text in that style and box. Value and Block each shape one text, while Fit tries sizes and
 * wrapping until a whole row passes. The cache and the options are held by reference and must
 * outlive the object.
 */
#include "platform/chart/ChartText.h"

#include <algorithm>

#include "platform/chart/ChartOptions.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"

namespace platform::chart {

namespace {

constexpr float SIZE_STEP = 2.0f;
// Pango's measured width may overshoot the width it wrapped to by a hair.
constexpr float WIDTH_SLACK = 0.5f;

} // namespace

ChartText::ChartText(render::TextLayoutCache& layouts, const ChartOptions& options)
    : layouts(layouts), options(options) {}

render::TextStyle ChartText::Style(float size) const {
    render::TextStyle style;
    style.family = options.fontFamily;
    style.sizePx = size;
    style.align = render::TextAlign::Center;
    style.wrap = false;
    return style;
}

ChartText::Layout ChartText::Value(const std::string& text) const {
    return layouts.Get(text, Style(options.valueSize), 0.0f, 0.0f);
}

ChartText::Layout ChartText::Block(const std::string& text, float width) const {
    render::TextStyle style = Style(options.labelSize);
    style.wrap = true;
    return layouts.Get(text, style, std::max(width, 1.0f), 0.0f);
}

std::vector<ChartText::Layout> ChartText::Fit(const std::vector<std::string>& texts, float width, int maxLines) const {
    width = std::max(width, 1.0f);
    maxLines = std::max(maxLines, 1);
    float largest = std::max(options.labelSize, 1.0f);
    float smallest = std::clamp(options.minLabelSize, 1.0f, largest);
    std::vector<float> sizes;
    // With sizes from 30 down to 25 this tries 30, 28, 26 and 25: the loop stops above the
    // smallest, which is then added once, even when both ends are equal.
    for (float size = largest; size > smallest; size -= SIZE_STEP) sizes.push_back(size);
    sizes.push_back(smallest);

    std::vector<Layout> fitted(texts.size());
    auto tryAll = [&](const render::TextStyle& style, float boxHeight, bool wrapped) {
        bool fits = true;
        for (size_t i = 0; i < texts.size(); ++i) {
            // Every text is shaped even after one has failed, because the last attempt's layouts
            // are returned whether they pass or not.
            fitted[i] = layouts.Get(texts[i], style, width, boxHeight);
            fits = fits && fitted[i]->Bounds().width <= width + WIDTH_SLACK &&
                   (!wrapped || fitted[i]->LineCount() <= maxLines);
        }
        return fits;
    };
    for (float size : sizes)
        if (tryAll(Style(size), 0.0f, false)) return fitted;
    for (float size : sizes) {
        render::TextStyle style = Style(size);
        style.wrap = true;
        if (tryAll(style, 0.0f, true)) return fitted;
    }
    render::TextStyle style = Style(smallest);
    style.wrap = true;
    style.ellipsize = render::TextEllipsize::End;
    // The height holds maxLines lines at the smallest size. The result is ignored, as no smaller
    // size is left to try.
    tryAll(style, style.lineHeight * smallest * static_cast<float>(maxLines) + WIDTH_SLACK, true);
    return fitted;
}

} // namespace platform::chart
