#pragma once

namespace points {

// The order of the reward list; the sort drop-down's options stand in this order.
enum class SortType {
    StartDateDes = 0,
    StartDateAsc = 1,
    PointDec = 2,
    PointAsc = 3,
    EndDateAsc = 4,
    EndDateDec = 5,
};

} // namespace points
