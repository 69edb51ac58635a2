#pragma once

namespace platform::chart {

// StackedColumn: one column per category, the series stacked in series order from the bottom.
// Radar: one axis per category, one closed outline per series.
enum class ChartType { StackedColumn, Radar };

} // namespace platform::chart
