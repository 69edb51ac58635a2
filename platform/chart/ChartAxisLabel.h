#pragma once

#include <optional>
#include <string>

#include "platform/render/Color.h"

namespace platform::chart {

// The label of one category (a column's name, a radar axis's name), rebuilt from the category
// names on each update. A colour set here wins over the chart's label colour.
struct ChartAxisLabel {
    std::string text;
    float rotation = 0.0f; // degrees clockwise about the label's centre
    std::optional<render::Color> color;

    bool operator==(const ChartAxisLabel&) const = default;
};

} // namespace platform::chart
