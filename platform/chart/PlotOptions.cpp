/*
 * Picks a colour by the series index modulo the list length: with three colours, series 4 takes
 * entry 1.
 */
#include "platform/chart/PlotOptions.h"

#include <array>

namespace platform::chart {

namespace {

const std::array<render::Color, 6> FALLBACK{
    render::Color::FromHex("#5B7CFA"), render::Color::FromHex("#FFB86B"), render::Color::FromHex("#3CC48F"),
    render::Color::FromHex("#F5A3C7"), render::Color::FromHex("#4FB3BF"), render::Color::FromHex("#B58CFF"),
};

} // namespace

render::Color PlotOptions::ColorOf(size_t series) const {
    // The empty case must come first, since a modulo by zero is undefined.
    if (dataColors.empty()) return FALLBACK[series % FALLBACK.size()];
    return dataColors[series % dataColors.size()];
}

} // namespace platform::chart
