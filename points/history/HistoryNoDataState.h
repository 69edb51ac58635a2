#pragma once

namespace points {

// Whether a history tab shows its no-data robot.
enum class HistoryNoDataState {
    Close = 0,
    Open = 1,
};

} // namespace points
