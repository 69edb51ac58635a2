#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/TextStyle.h"

namespace platform::render {
class TextLayout;
class TextLayoutCache;
}

namespace platform::chart {

struct ChartOptions;

// Shapes the chart's texts through a layout cache, and fits a row of labels into equal widths.
class ChartText {
public:
    using Layout = std::shared_ptr<const render::TextLayout>;

    ChartText(render::TextLayoutCache& layouts, const ChartOptions& options);

    // One line at the value size (ticks, totals).
    Layout Value(const std::string& text) const;
    // Wrapped within width, centred, at the label size (the empty-state text).
    Layout Block(const std::string& text, float width) const;
    // Every label within width: one line at the largest size from the label size down to the
    // smallest that fits, else up to maxLines lines, else cut with an ellipsis at the smallest
    // size. All labels get the same size, so a row reads as one.
    std::vector<Layout> Fit(const std::vector<std::string>& texts, float width, int maxLines = 2) const;

private:
    render::TextStyle Style(float size) const;

    render::TextLayoutCache& layouts;
    const ChartOptions& options;
};

} // namespace platform::chart
