#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/Color.h"

namespace platform::chart {

// How the series are painted: dataColors[i] is the colour of series i.
struct PlotOptions {
    std::vector<render::Color> dataColors;

    // Series past the end of the list take the list again from its start; an empty list gives
    // a calm built-in palette.
    render::Color ColorOf(size_t series) const;
};

} // namespace platform::chart
