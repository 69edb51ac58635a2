#pragma once

#include <string>

namespace platform::chart {

// A value as the chart writes it: whole numbers without a fraction ("3"), others with one
// decimal ("2.5").
std::string ChartValueText(double value);

} // namespace platform::chart
