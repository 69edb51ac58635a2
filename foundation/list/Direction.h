#pragma once

namespace foundation {

// The axis of a recycling list.
enum class Direction { Vertical = 0, Horizontal = 1 };

} // namespace foundation
