#pragma once

namespace foundation {

// The date picker's three views.
enum class CalendarState { day = 0, month = 1, year = 2 };

} // namespace foundation
